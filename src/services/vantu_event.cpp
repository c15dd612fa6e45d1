/*
 * Moves the type into the base event and the data into its field.
 */
#include "services/vantu_event.h"

#include <utility>

namespace services {

VantuEvent::VantuEvent(std::string type, engine::Text eventData, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), data(std::move(eventData))
{
}

}  // namespace services
