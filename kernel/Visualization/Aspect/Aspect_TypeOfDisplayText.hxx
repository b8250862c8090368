#ifndef Aspect_TypeOfDisplayText_HeaderFile
#define Aspect_TypeOfDisplayText_HeaderFile

//! Decoration drawn with a text (in its subtitle colour).
enum Aspect_TypeOfDisplayText : int
{
  Aspect_TODT_NORMAL = 0, //!< none
  Aspect_TODT_SUBTITLE,   //!< a filled rectangle behind the text
  Aspect_TODT_DEKALE,     //!< the text offset behind itself, embossed
  Aspect_TODT_BLEND,      //!< blended into the background
  Aspect_TODT_DIMENSION,  //!< the background cleared behind the text
  Aspect_TODT_SHADOW      //!< a drop shadow
};

#endif
