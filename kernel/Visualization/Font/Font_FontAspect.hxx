#ifndef Font_FontAspect_HeaderFile
#define Font_FontAspect_HeaderFile

//! Style variant of a font face.
enum Font_FontAspect : int
{
  Font_FontAspect_UNDEFINED = -1, //!< any available variant
  Font_FontAspect_Regular = 0,
  Font_FontAspect_Bold,
  Font_FontAspect_Italic,
  Font_FontAspect_BoldItalic
};

enum
{
  Font_FontAspect_NB = Font_FontAspect_BoldItalic + 1
};

#endif
