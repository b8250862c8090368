#ifndef Font_FTFontParams_HeaderFile
#define Font_FTFontParams_HeaderFile

#include <Font_Hinting.hxx>

//! How a FreeType font is sized and rendered.
struct Font_FTFontParams
{
  unsigned int PointSize;   //!< size in points (0 leaves the font unsized: only outlines)
  unsigned int Resolution;  //!< pixels per inch; at 72 one point is one pixel
  Font_Hinting FontHinting;
  bool ToSynthesizeItalic;  //!< slant the regular face when the family has no italic one
  bool IsSingleStrokeFont;  //!< outlines are open strokes, not areas (engraving fonts)

  Font_FTFontParams()
  : PointSize(0), Resolution(72u), FontHinting(Font_Hinting_Off), ToSynthesizeItalic(false), IsSingleStrokeFont(false)
  {
  }

  Font_FTFontParams(unsigned int thePointSize, unsigned int theResolution)
  : PointSize(thePointSize), Resolution(theResolution), FontHinting(Font_Hinting_Off),
    ToSynthesizeItalic(false), IsSingleStrokeFont(false)
  {
  }
};

#endif
