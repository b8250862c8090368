#ifndef Font_FontMgr_HeaderFile
#define Font_FontMgr_HeaderFile

#include <Font_StrictLevel.hxx>
#include <Font_SystemFont.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_List.hxx>
#include <NCollection_Sequence.hxx>
#include <Standard_Mutex.hxx>
#include <TColStd_SequenceOfHAsciiString.hxx>

//! The fonts of the system and of the application. The system's families
//! come from fontconfig (its configuration decides which folders count; the
//! tests point it at a file listing DejaVu only); the application adds
//! files of its own with CheckFont and RegisterFont. Aliases map generic
//! and well-known names onto families: "Courier" and "monospace" onto a
//! monospace family, "Times-Roman" and "serif" onto a serif one, "Arial",
//! "Helvetica" and "sans-serif" onto a sans-serif one, each to the first
//! of its candidates that is installed. Safe to call from several threads.
class Font_FontMgr : public Standard_Transient
{
  QRV_DEFINE_RTTI(Font_FontMgr, Standard_Transient)
public:
  //! The one manager of the process, its database read on first use.
  static quorvane::handle<Font_FontMgr> GetInstance();

  //! "regular", "bold", "italic", "bold-italic" or "undefined".
  static const char* FontAspectToString(Font_FontAspect theAspect);

  //! Reads the system's families again; registered fonts stay.
  void InitFontDataBase();

  void GetAvailableFonts(NCollection_List<quorvane::handle<Font_SystemFont>>& theList) const;
  void GetAvailableFontsNames(TColStd_SequenceOfHAsciiString& theFontsNames) const;

  //! The family of that name (case ignored) when it has the aspect
  //! (Font_FontAspect_UNDEFINED: any); theFontSize is accepted for
  //! compatibility and ignored (outline fonts have every size). Null otherwise.
  quorvane::handle<Font_SystemFont> GetFont(const TCollection_AsciiString& theFontName,
                                            Font_FontAspect theFontAspect,
                                            Standard_Integer theFontSize) const;
  //! The family of that name, null when unknown.
  quorvane::handle<Font_SystemFont> GetFont(const TCollection_AsciiString& theFontName) const;

  //! The family for a name at the given strictness. theFontAspect comes
  //! back as the aspect to use (UNDEFINED becomes regular). With
  //! theDoFailMsg a fallback or a failure is reported once per name
  //! through the messenger (gravity warning).
  quorvane::handle<Font_SystemFont> FindFont(const TCollection_AsciiString& theFontName,
                                             Font_StrictLevel theStrictLevel,
                                             Font_FontAspect& theFontAspect,
                                             Standard_Boolean theDoFailMsg = Standard_True) const;
  //! Lenient search (Font_StrictLevel_Any).
  quorvane::handle<Font_SystemFont> FindFont(const TCollection_AsciiString& theFontName,
                                             Font_FontAspect& theFontAspect) const
  {
    return FindFont(theFontName, Font_StrictLevel_Any, theFontAspect);
  }

  //! Opens a font file with FreeType and describes its first face: family
  //! name and aspect from the face. Null for anything FreeType cannot load
  //! (missing, truncated, hostile files); never registers the font.
  quorvane::handle<Font_SystemFont> CheckFont(Standard_CString theFontPath) const;
  //! The same for every face of the file (collections hold several); false when none loads.
  Standard_Boolean CheckFont(NCollection_Sequence<quorvane::handle<Font_SystemFont>>& theFonts,
                             const TCollection_AsciiString& theFontPath) const;

  //! Adds a family. An existing family of the same key is replaced with
  //! theToOverride, else only its missing aspects are taken from the new
  //! one. False for a null font or one without any file.
  Standard_Boolean RegisterFont(const quorvane::handle<Font_SystemFont>& theFont, Standard_Boolean theToOverride);

  //! Adds a family name to an alias (tried in the order added). False when already there.
  Standard_Boolean AddFontAlias(const TCollection_AsciiString& theAliasName, const TCollection_AsciiString& theFontName);
  //! Removes one name from an alias, or the whole alias for an empty name.
  Standard_Boolean RemoveFontAlias(const TCollection_AsciiString& theAliasName, const TCollection_AsciiString& theFontName);
  void GetAllAliases(TColStd_SequenceOfHAsciiString& theAliases) const;
  void GetFontAliases(TColStd_SequenceOfHAsciiString& theFontNames, const TCollection_AsciiString& theAliasName) const;

  //! Whether each alias resolution is reported (gravity trace).
  Standard_Boolean ToTraceAliases() const { return myToTraceAliases; }
  void SetTraceAliases(Standard_Boolean theToTrace) { myToTraceAliases = theToTrace; }

private:
  Font_FontMgr();

  //! Families of the system from fontconfig, keyed and sorted by key.
  void readSystemFonts(NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>>& theFonts) const;
  //! Merges a family into the map (RegisterFont without the lock).
  static Standard_Boolean registerFont(NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>>& theFonts,
                                       const quorvane::handle<Font_SystemFont>& theFont, Standard_Boolean theToOverride);
  //! The family an alias names: its first candidate that is known; null otherwise.
  quorvane::handle<Font_SystemFont> findAlias(const TCollection_AsciiString& theKey) const;
  //! Sends a warning once per text.
  void reportOnce(const TCollection_AsciiString& theMessage) const;

private:
  typedef NCollection_Sequence<TCollection_AsciiString> SequenceOfNames;

  //! Families by key.
  NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>> myFonts;
  //! Families the application registered, as merged: they survive InitFontDataBase.
  NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>> myRegistered;
  //! Alias key to family names, and the alias keys in the order added.
  NCollection_DataMap<TCollection_AsciiString, SequenceOfNames> myAliases;
  SequenceOfNames myAliasKeys;
  //! Texts already reported, so that each is reported once.
  mutable NCollection_DataMap<TCollection_AsciiString, Standard_Boolean> myReported;
  mutable Standard_Mutex myLock;
  Standard_Boolean myToTraceAliases;
};

#endif
