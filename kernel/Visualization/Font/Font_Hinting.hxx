#ifndef Font_Hinting_HeaderFile
#define Font_Hinting_HeaderFile

//! Bit flags of how glyph outlines are fitted to the pixel grid.
enum Font_Hinting : int
{
  Font_Hinting_Off         = 0x00, //!< no hinting
  Font_Hinting_Normal      = 0x01, //!< the font's own hinting
  Font_Hinting_Light       = 0x02, //!< vertical fitting only
  Font_Hinting_ForceAutohint = 0x10, //!< the engine's automatic hinter even when the font has its own
  Font_Hinting_NoAutohint  = 0x20  //!< never the automatic hinter
};

#endif
