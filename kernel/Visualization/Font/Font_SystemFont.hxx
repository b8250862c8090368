#ifndef Font_SystemFont_HeaderFile
#define Font_SystemFont_HeaderFile

#include <Font_FontAspect.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

//! A font family known to the font manager: its name and, for each aspect
//! (regular, bold, italic, bold italic), the file and the face index in it.
class Font_SystemFont : public Standard_Transient
{
  QRV_DEFINE_RTTI(Font_SystemFont, Standard_Transient)
public:
  //! A family of that name without any file yet.
  explicit Font_SystemFont(const TCollection_AsciiString& theFontName);

  //! The name in lower case: families compare by it.
  const TCollection_AsciiString& FontKey() const { return myFontKey; }
  const TCollection_AsciiString& FontName() const { return myFontName; }

  //! File of an aspect; empty when the family lacks it (and for UNDEFINED).
  const TCollection_AsciiString& FontPath(Font_FontAspect theAspect) const;
  //! Face index of an aspect in its file.
  Standard_Integer FontFaceId(Font_FontAspect theAspect) const;
  void SetFontPath(Font_FontAspect theAspect, const TCollection_AsciiString& thePath,
                   Standard_Integer theFaceId = 0);
  bool HasFontAspect(Font_FontAspect theAspect) const;

  //! The file of the aspect, else of the nearest one the family has
  //! (bold italic falls back to bold or italic, then every aspect to
  //! regular, regular to any); theToSynthesizeItalic is set when an italic
  //! aspect is served by an upright face. Empty only for a family without files.
  const TCollection_AsciiString& FontPathAny(Font_FontAspect theAspect, bool& theToSynthesizeItalic,
                                             Standard_Integer& theFaceId) const;

  //! Same key.
  bool IsEqual(const quorvane::handle<Font_SystemFont>& theOtherFont) const;

  bool IsSingleStrokeFont() const { return myIsSingleLine; }
  void SetSingleStrokeFont(bool theIsSingleLine) { myIsSingleLine = theIsSingleLine; }

  //! "name [aspect: path, ...]" for messages.
  TCollection_AsciiString ToString() const;

private:
  TCollection_AsciiString myFilePaths[Font_FontAspect_NB];
  Standard_Integer myFaceIds[Font_FontAspect_NB];
  TCollection_AsciiString myFontKey;
  TCollection_AsciiString myFontName;
  bool myIsSingleLine;
};

#endif
