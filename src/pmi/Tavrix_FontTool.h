#ifndef Tavrix_FontTool_HeaderFile
#define Tavrix_FontTool_HeaderFile

#include <Font_FontAspect.hxx>

//! Registration of the PMI font, whose upper Latin-1 code points carry the
//! geometric tolerancing symbols, with the kernel's font manager.
class Tavrix_FontTool
{
public:
  //! Name of the PMI font; its file is this name followed by ".ttf".
  static const char* FontName() { return "Y14.5M-2009"; }

  //! Whether the font manager knows the PMI font; the arguments are not used.
  static bool IsFontAttached(const Font_FontAspect& theAspect, double theSize);

  //! Makes the PMI font of the folder named by "CSF_PMIResource" known to
  //! the font manager; false, with a line on standard error, when the
  //! variable is not set or the folder holds no such font.
  static bool AttachFont(const Font_FontAspect& theAspect);
};

#endif
