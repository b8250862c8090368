#include <Font_FontMgr.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Font_FontMgr> Font_FontMgr::GetInstance()
{
  throw Standard_NotImplemented("Font_FontMgr::GetInstance");
}

const char* Font_FontMgr::FontAspectToString(Font_FontAspect theAspect)
{
  switch (theAspect)
  {
    case Font_FontAspect_Regular:    return "regular";
    case Font_FontAspect_Bold:       return "bold";
    case Font_FontAspect_Italic:     return "italic";
    case Font_FontAspect_BoldItalic: return "bold-italic";
    default: break;
  }
  return "undefined";
}

Font_FontMgr::Font_FontMgr()
: myToTraceAliases(Standard_False)
{
}

void Font_FontMgr::InitFontDataBase()
{
  throw Standard_NotImplemented("Font_FontMgr::InitFontDataBase");
}

void Font_FontMgr::GetAvailableFonts(NCollection_List<quorvane::handle<Font_SystemFont>>&) const
{
  throw Standard_NotImplemented("Font_FontMgr::GetAvailableFonts");
}

void Font_FontMgr::GetAvailableFontsNames(TColStd_SequenceOfHAsciiString&) const
{
  throw Standard_NotImplemented("Font_FontMgr::GetAvailableFontsNames");
}

quorvane::handle<Font_SystemFont> Font_FontMgr::GetFont(const TCollection_AsciiString&, Font_FontAspect,
                                                        Standard_Integer) const
{
  throw Standard_NotImplemented("Font_FontMgr::GetFont");
}

quorvane::handle<Font_SystemFont> Font_FontMgr::GetFont(const TCollection_AsciiString&) const
{
  throw Standard_NotImplemented("Font_FontMgr::GetFont");
}

quorvane::handle<Font_SystemFont> Font_FontMgr::FindFont(const TCollection_AsciiString&, Font_StrictLevel,
                                                         Font_FontAspect&, Standard_Boolean) const
{
  throw Standard_NotImplemented("Font_FontMgr::FindFont");
}

quorvane::handle<Font_SystemFont> Font_FontMgr::CheckFont(Standard_CString) const
{
  throw Standard_NotImplemented("Font_FontMgr::CheckFont");
}

Standard_Boolean Font_FontMgr::CheckFont(NCollection_Sequence<quorvane::handle<Font_SystemFont>>&,
                                         const TCollection_AsciiString&) const
{
  throw Standard_NotImplemented("Font_FontMgr::CheckFont");
}

Standard_Boolean Font_FontMgr::RegisterFont(const quorvane::handle<Font_SystemFont>&, Standard_Boolean)
{
  throw Standard_NotImplemented("Font_FontMgr::RegisterFont");
}

Standard_Boolean Font_FontMgr::AddFontAlias(const TCollection_AsciiString&, const TCollection_AsciiString&)
{
  throw Standard_NotImplemented("Font_FontMgr::AddFontAlias");
}

Standard_Boolean Font_FontMgr::RemoveFontAlias(const TCollection_AsciiString&, const TCollection_AsciiString&)
{
  throw Standard_NotImplemented("Font_FontMgr::RemoveFontAlias");
}

void Font_FontMgr::GetAllAliases(TColStd_SequenceOfHAsciiString&) const
{
  throw Standard_NotImplemented("Font_FontMgr::GetAllAliases");
}

void Font_FontMgr::GetFontAliases(TColStd_SequenceOfHAsciiString&, const TCollection_AsciiString&) const
{
  throw Standard_NotImplemented("Font_FontMgr::GetFontAliases");
}
