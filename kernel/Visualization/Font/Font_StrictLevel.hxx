#ifndef Font_StrictLevel_HeaderFile
#define Font_StrictLevel_HeaderFile

//! How far a font search may stray from the name asked for.
enum Font_StrictLevel : int
{
  Font_StrictLevel_Strict = 0,  //!< only the font of that name (case ignored)
  Font_StrictLevel_Aliases = 1, //!< that font or a font its alias names ("Courier": a monospace font)
  Font_StrictLevel_Any = 2      //!< failing both, any available font
};

#endif
