/* The FreeType modules of the browser build (it takes the place of FreeType's own
 * include/freetype/config/ftmodule.h, which lists every module): the page draws one TrueType
 * font, so only what reads, hints and renders that is linked in. The other drivers (Type 1,
 * CFF, CID, PFR, Type 42, Windows, PCF and BDF fonts, and the gzip and LZW streams that PCF
 * reads through) would be a third of the page's code. */
FT_USE_MODULE(FT_Module_Class, autofit_module_class)
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_raster1_renderer_class)
