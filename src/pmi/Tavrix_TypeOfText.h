#ifndef Tavrix_TypeOfText_HeaderFile
#define Tavrix_TypeOfText_HeaderFile

//! How PMI labels measure and draw their text.
enum Tavrix_TypeOfText : int
{
  Tavrix_TOTX_FreeType = 0, //!< a FreeType font, drawn as kernel text primitives
  Tavrix_TOTX_BRep = 1      //!< glyphs built as B-Rep faces (scalable text)
};

#endif
