#include <Font_SystemFont.hxx>

#include <Standard_NotImplemented.hxx>

namespace
{
  //! Index of an aspect in the arrays; UNDEFINED has none.
  inline Standard_Integer aspectIndex(Font_FontAspect theAspect)
  {
    return theAspect >= Font_FontAspect_Regular && Standard_Integer(theAspect) < Standard_Integer(Font_FontAspect_NB) ? Standard_Integer(theAspect) : -1;
  }
}

Font_SystemFont::Font_SystemFont(const TCollection_AsciiString& theFontName)
: myFontKey(theFontName),
  myFontName(theFontName),
  myIsSingleLine(false)
{
  myFontKey.LowerCase();
  for (Standard_Integer& aFaceId : myFaceIds)
    aFaceId = 0;
}

const TCollection_AsciiString& Font_SystemFont::FontPath(Font_FontAspect theAspect) const
{
  static const TCollection_AsciiString THE_EMPTY;
  const Standard_Integer anIndex = aspectIndex(theAspect);
  return anIndex >= 0 ? myFilePaths[anIndex] : THE_EMPTY;
}

Standard_Integer Font_SystemFont::FontFaceId(Font_FontAspect theAspect) const
{
  const Standard_Integer anIndex = aspectIndex(theAspect);
  return anIndex >= 0 ? myFaceIds[anIndex] : 0;
}

void Font_SystemFont::SetFontPath(Font_FontAspect theAspect, const TCollection_AsciiString& thePath,
                                  Standard_Integer theFaceId)
{
  const Standard_Integer anIndex = aspectIndex(theAspect);
  if (anIndex < 0)
    return;
  myFilePaths[anIndex] = thePath;
  myFaceIds[anIndex] = theFaceId;
}

bool Font_SystemFont::HasFontAspect(Font_FontAspect theAspect) const
{
  return !FontPath(theAspect).IsEmpty();
}

const TCollection_AsciiString& Font_SystemFont::FontPathAny(Font_FontAspect, bool&, Standard_Integer&) const
{
  throw Standard_NotImplemented("Font_SystemFont::FontPathAny");
}

bool Font_SystemFont::IsEqual(const quorvane::handle<Font_SystemFont>& theOtherFont) const
{
  return !theOtherFont.IsNull() && myFontKey.IsEqual(theOtherFont->FontKey());
}

TCollection_AsciiString Font_SystemFont::ToString() const
{
  throw Standard_NotImplemented("Font_SystemFont::ToString");
}
