#ifndef Quantity_TypeOfColor_HeaderFile
#define Quantity_TypeOfColor_HeaderFile

//! The form in which colour components are given or asked for.
enum Quantity_TypeOfColor : int
{
  //! Linear RGB, each component in [0, 1]; the form Quantity_Color stores.
  Quantity_TOC_RGB,
  //! Non-linear sRGB (the gamma-encoded values of images, pickers and most
  //! file formats), each component in [0, 1].
  Quantity_TOC_sRGB,
  //! Hue in degrees [0, 360), light and saturation in [0, 1], computed on
  //! the sRGB components; light is the largest component, so (h, 1, 1) is
  //! the pure colour of hue h.
  Quantity_TOC_HLS,
  //! CIE L*a*b* (D65 white): L in [0, 100], a and b roughly in [-128, 128].
  Quantity_TOC_CIELab,
  //! CIE L*C*h: L in [0, 100], chroma from 0, hue in degrees [0, 360).
  Quantity_TOC_CIELch
};

#endif
