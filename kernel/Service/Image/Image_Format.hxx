#ifndef Image_Format_HeaderFile
#define Image_Format_HeaderFile

//! Pixel layouts of Image_PixMap. The names give the channel order in
//! memory; 8-bit channels hold sRGB-encoded colour, float channels linear.
enum Image_Format : int
{
  Image_Format_UNKNOWN = 0, //!< no layout: an empty image
  Image_Format_Gray    = 1, //!< 1 byte: luminance
  Image_Format_Alpha   = 2, //!< 1 byte: coverage, no colour
  Image_Format_RGB     = 3, //!< 3 bytes: red, green, blue
  Image_Format_BGR     = 4, //!< 3 bytes: blue, green, red
  Image_Format_RGB32   = 5, //!< 4 bytes: red, green, blue, unused
  Image_Format_BGR32   = 6, //!< 4 bytes: blue, green, red, unused
  Image_Format_RGBA    = 7, //!< 4 bytes: red, green, blue, alpha
  Image_Format_BGRA    = 8, //!< 4 bytes: blue, green, red, alpha
  Image_Format_GrayF   = 9, //!< 1 float: luminance
  Image_Format_AlphaF  = 10, //!< 1 float: coverage
  Image_Format_RGF     = 11, //!< 2 floats: red, green
  Image_Format_RGBF    = 12, //!< 3 floats
  Image_Format_BGRF    = 13, //!< 3 floats, blue first
  Image_Format_RGBAF   = 14, //!< 4 floats
  Image_Format_BGRAF   = 15  //!< 4 floats, blue first
};

//! Number of values of Image_Format.
enum { Image_Format_NB = Image_Format_BGRAF + 1 };

#endif
