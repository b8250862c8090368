#include <Font_FontMgr.hxx>

#include <Font_FTLibrary.hxx>
#include <Message.hxx>
#include <NCollection_Buffer.hxx>
#include <Standard_Failure.hxx>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace
{
  //! Generic and well-known names and the families that stand for them,
  //! the first installed one winning. DejaVu comes first: it is the font
  //! the program installs, so pictures are the same on every machine.
  struct AliasGroup
  {
    const char* Names[5];
    const char* Families[7];
  };

  static const AliasGroup THE_ALIAS_GROUPS[] = {
    { { "courier", "courier new", "monospace", "mono", nullptr },
      { "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "FreeMono", "Nimbus Mono PS", "Courier New", nullptr } },
    { { "times-roman", "times", "times new roman", "serif", nullptr },
      { "DejaVu Serif", "Liberation Serif", "Noto Serif", "FreeSerif", "Nimbus Roman", "Times New Roman", nullptr } },
    { { "arial", "helvetica", "sans-serif", "sans", nullptr },
      { "DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans", "Nimbus Sans", "Arial", nullptr } },
  };

  //! The alias tried when nothing else is found at the lenient level.
  static const char* THE_FALLBACK_ALIAS = "sans-serif";

  //! At most this many faces are read from one collection file: real ones
  //! hold a few dozen, a hostile count would only make the search long.
  static const Standard_Integer THE_MAX_FACES = 1024;

  //! Font files beyond this size are not read into memory by CheckFont.
  static const Standard_Size THE_MAX_FONT_FILE = Standard_Size(256) * 1024 * 1024;

  TCollection_AsciiString fontKey(const TCollection_AsciiString& theName)
  {
    TCollection_AsciiString aKey = theName;
    aKey.LeftAdjust();
    aKey.RightAdjust();
    aKey.LowerCase();
    return aKey;
  }

  //! Reads a whole file; null when it cannot be read or is too large.
  quorvane::handle<NCollection_Buffer> readFile(const TCollection_AsciiString& thePath)
  {
    std::ifstream aStream(thePath.ToCString(), std::ios::binary | std::ios::ate);
    if (!aStream.is_open())
      return quorvane::handle<NCollection_Buffer>();
    const std::streamoff aSize = aStream.tellg();
    if (aSize <= 0 || Standard_Size(aSize) > THE_MAX_FONT_FILE)
      return quorvane::handle<NCollection_Buffer>();
    quorvane::handle<NCollection_Buffer> aBuffer = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator());
    try
    {
      if (!aBuffer->Allocate(Standard_Size(aSize)))
        return quorvane::handle<NCollection_Buffer>();
    }
    catch (const Standard_Failure&)
    {
      return quorvane::handle<NCollection_Buffer>();
    }
    aStream.seekg(0);
    if (!aStream.read(reinterpret_cast<char*>(aBuffer->ChangeData()), aSize))
      return quorvane::handle<NCollection_Buffer>();
    return aBuffer;
  }

  //! Describes one face of a font held in memory; null when FreeType
  //! refuses it or it is no outline font with glyphs.
  quorvane::handle<Font_SystemFont> describeFace(const Font_FTLibrary& theLib, const NCollection_Buffer& theData,
                                                 const TCollection_AsciiString& thePath, Standard_Integer theFaceId,
                                                 Standard_Integer* theNbFaces)
  {
    FT_Face aFace = nullptr;
    if (FT_New_Memory_Face(theLib.Instance(), theData.Data(), FT_Long(theData.Size()), FT_Long(theFaceId), &aFace) != 0
     || aFace == nullptr)
      return quorvane::handle<Font_SystemFont>();

    if (theNbFaces != nullptr)
      *theNbFaces = aFace->num_faces > 0 ? Standard_Integer(std::min<FT_Long>(aFace->num_faces, THE_MAX_FACES)) : 0;

    quorvane::handle<Font_SystemFont> aFont;
    // Bitmap-only fonts cannot be sized freely, and a face without glyphs draws nothing.
    if (FT_IS_SCALABLE(aFace) && aFace->num_glyphs > 0 && aFace->units_per_EM > 0)
    {
      TCollection_AsciiString aName;
      if (aFace->family_name != nullptr)
        aName = aFace->family_name;
      if (aName.IsEmpty())
      {
        // The file name without folder and extension.
        aName = thePath;
        const Standard_Integer aSlash = aName.SearchFromEnd("/");
        if (aSlash > 0)
          aName = aName.SubString(aSlash + 1, aName.Length());
        const Standard_Integer aDot = aName.SearchFromEnd(".");
        if (aDot > 1)
          aName = aName.SubString(1, aDot - 1);
      }
      const bool isBold = (aFace->style_flags & FT_STYLE_FLAG_BOLD) != 0;
      const bool isItalic = (aFace->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
      const Font_FontAspect anAspect = isBold ? (isItalic ? Font_FontAspect_BoldItalic : Font_FontAspect_Bold)
                                              : (isItalic ? Font_FontAspect_Italic : Font_FontAspect_Regular);
      aFont = new Font_SystemFont(aName);
      aFont->SetFontPath(anAspect, thePath, theFaceId);
    }
    FT_Done_Face(aFace);
    return aFont;
  }
}

quorvane::handle<Font_FontMgr> Font_FontMgr::GetInstance()
{
  static const quorvane::handle<Font_FontMgr> THE_INSTANCE = new Font_FontMgr();
  return THE_INSTANCE;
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
  for (const AliasGroup& aGroup : THE_ALIAS_GROUPS)
  {
    for (const char* const* anAlias = aGroup.Names; *anAlias != nullptr; ++anAlias)
    {
      for (const char* const* aFamily = aGroup.Families; *aFamily != nullptr; ++aFamily)
        AddFontAlias(*anAlias, *aFamily);
    }
  }
  InitFontDataBase();
}

void Font_FontMgr::InitFontDataBase()
{
  NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>> aFonts;
  readSystemFonts(aFonts);

  Standard_Mutex::Sentry aLock(myLock);
  for (NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>>::Iterator anIter(myRegistered);
       anIter.More(); anIter.Next())
    registerFont(aFonts, anIter.Value(), Standard_True);
  myFonts.Exchange(aFonts);
}

void Font_FontMgr::readSystemFonts(NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>>& theFonts) const
{
  // A configuration of our own, so that FONTCONFIG_FILE is read at this call.
  FcConfig* aConfig = FcInitLoadConfigAndFonts();
  if (aConfig == nullptr)
  {
    reportOnce("Font_FontMgr, error: fontconfig could not be initialised; only registered fonts are available");
    return;
  }
  FcPattern* aPattern = FcPatternCreate();
  FcObjectSet* anObjects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_SCALABLE, nullptr);
  FcFontSet* aSet = aPattern != nullptr && anObjects != nullptr ? FcFontList(aConfig, aPattern, anObjects) : nullptr;

  // One face per family and aspect: the one of normal width and weight
  // nearest to the aspect's (a condensed or light face of the same family
  // never replaces the plain one), ties broken by path so that the choice
  // does not depend on the order fontconfig lists its files in.
  struct Face
  {
    std::string Family;
    std::string Path;
    int Index;
    Font_FontAspect Aspect;
    int Score;
  };
  std::vector<Face> aFaces;
  for (int aFontIter = 0; aSet != nullptr && aFontIter < aSet->nfont; ++aFontIter)
  {
    const FcPattern* aFont = aSet->fonts[aFontIter];
    FcChar8* aFile = nullptr;
    FcBool isScalable = FcFalse;
    if (FcPatternGetString(aFont, FC_FILE, 0, &aFile) != FcResultMatch || aFile == nullptr
     || FcPatternGetBool(aFont, FC_SCALABLE, 0, &isScalable) != FcResultMatch || !isScalable)
      continue;
    int anIndex = 0, aWeight = FC_WEIGHT_REGULAR, aSlant = FC_SLANT_ROMAN, aWidth = FC_WIDTH_NORMAL;
    FcPatternGetInteger(aFont, FC_INDEX, 0, &anIndex);
    FcPatternGetInteger(aFont, FC_WEIGHT, 0, &aWeight);
    FcPatternGetInteger(aFont, FC_SLANT, 0, &aSlant);
    FcPatternGetInteger(aFont, FC_WIDTH, 0, &aWidth);
    const bool isBold = aWeight >= FC_WEIGHT_DEMIBOLD;
    const bool isItalic = aSlant != FC_SLANT_ROMAN;
    const Font_FontAspect anAspect = isBold ? (isItalic ? Font_FontAspect_BoldItalic : Font_FontAspect_Bold)
                                            : (isItalic ? Font_FontAspect_Italic : Font_FontAspect_Regular);
    const int aScore = 4 * std::abs(aWidth - FC_WIDTH_NORMAL) + std::abs(aWeight - (isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR));
    FcChar8* aFamily = nullptr;
    for (int aNameIter = 0; FcPatternGetString(aFont, FC_FAMILY, aNameIter, &aFamily) == FcResultMatch; ++aNameIter)
    {
      if (aFamily != nullptr && *aFamily != '\0')
        aFaces.push_back(Face { reinterpret_cast<const char*>(aFamily), reinterpret_cast<const char*>(aFile), anIndex, anAspect, aScore });
    }
  }
  if (aSet != nullptr)
    FcFontSetDestroy(aSet);
  if (anObjects != nullptr)
    FcObjectSetDestroy(anObjects);
  if (aPattern != nullptr)
    FcPatternDestroy(aPattern);
  FcConfigDestroy(aConfig);

  std::sort(aFaces.begin(), aFaces.end(), [](const Face& theLeft, const Face& theRight) {
    const TCollection_AsciiString aLeftKey = fontKey(theLeft.Family.c_str()), aRightKey = fontKey(theRight.Family.c_str());
    if (!aLeftKey.IsEqual(aRightKey))
      return aLeftKey.IsLess(aRightKey);
    if (theLeft.Aspect != theRight.Aspect)
      return theLeft.Aspect < theRight.Aspect;
    if (theLeft.Score != theRight.Score)
      return theLeft.Score < theRight.Score;
    if (theLeft.Path != theRight.Path)
      return theLeft.Path < theRight.Path;
    return theLeft.Index < theRight.Index;
  });
  for (const Face& aFace : aFaces)
  {
    const TCollection_AsciiString aKey = fontKey(aFace.Family.c_str());
    quorvane::handle<Font_SystemFont>* aFamily = theFonts.ChangeSeek(aKey);
    if (aFamily == nullptr)
    {
      theFonts.Add(aKey, new Font_SystemFont(aFace.Family.c_str()));
      aFamily = theFonts.ChangeSeek(aKey);
    }
    // Sorted best first: the first face of an aspect stays.
    if (!(*aFamily)->HasFontAspect(aFace.Aspect))
      (*aFamily)->SetFontPath(aFace.Aspect, aFace.Path.c_str(), aFace.Index);
  }
}

void Font_FontMgr::GetAvailableFonts(NCollection_List<quorvane::handle<Font_SystemFont>>& theList) const
{
  Standard_Mutex::Sentry aLock(myLock);
  for (NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>>::Iterator anIter(myFonts);
       anIter.More(); anIter.Next())
    theList.Append(anIter.Value());
}

void Font_FontMgr::GetAvailableFontsNames(TColStd_SequenceOfHAsciiString& theFontsNames) const
{
  Standard_Mutex::Sentry aLock(myLock);
  for (NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>>::Iterator anIter(myFonts);
       anIter.More(); anIter.Next())
    theFontsNames.Append(new TCollection_HAsciiString(anIter.Value()->FontName()));
}

quorvane::handle<Font_SystemFont> Font_FontMgr::GetFont(const TCollection_AsciiString& theFontName, Font_FontAspect theFontAspect,
                                                        Standard_Integer) const
{
  quorvane::handle<Font_SystemFont> aFont = GetFont(theFontName);
  if (!aFont.IsNull() && theFontAspect != Font_FontAspect_UNDEFINED && !aFont->HasFontAspect(theFontAspect))
    return quorvane::handle<Font_SystemFont>();
  return aFont;
}

quorvane::handle<Font_SystemFont> Font_FontMgr::GetFont(const TCollection_AsciiString& theFontName) const
{
  Standard_Mutex::Sentry aLock(myLock);
  const quorvane::handle<Font_SystemFont>* aFont = myFonts.Seek(fontKey(theFontName));
  return aFont != nullptr ? *aFont : quorvane::handle<Font_SystemFont>();
}

quorvane::handle<Font_SystemFont> Font_FontMgr::findAlias(const TCollection_AsciiString& theKey) const
{
  const SequenceOfNames* aNames = myAliases.Seek(theKey);
  if (aNames == nullptr)
    return quorvane::handle<Font_SystemFont>();
  for (SequenceOfNames::Iterator aNameIter(*aNames); aNameIter.More(); aNameIter.Next())
  {
    if (const quorvane::handle<Font_SystemFont>* aFont = myFonts.Seek(fontKey(aNameIter.Value())))
      return *aFont;
  }
  return quorvane::handle<Font_SystemFont>();
}

void Font_FontMgr::reportOnce(const TCollection_AsciiString& theMessage) const
{
  Standard_Mutex::Sentry aLock(myLock);
  if (myReported.IsBound(theMessage))
    return;
  myReported.Bind(theMessage, Standard_True);
  Message::DefaultMessenger()->Send(theMessage, Message_Warning);
}

quorvane::handle<Font_SystemFont> Font_FontMgr::FindFont(const TCollection_AsciiString& theFontName, Font_StrictLevel theStrictLevel,
                                                         Font_FontAspect& theFontAspect, Standard_Boolean theDoFailMsg) const
{
  if (theFontAspect == Font_FontAspect_UNDEFINED)
    theFontAspect = Font_FontAspect_Regular;

  Standard_Mutex::Sentry aLock(myLock);
  const TCollection_AsciiString aKey = fontKey(theFontName);
  if (const quorvane::handle<Font_SystemFont>* aFont = myFonts.Seek(aKey))
    return *aFont;
  if (theStrictLevel == Font_StrictLevel_Strict)
  {
    if (theDoFailMsg)
      reportOnce(TCollection_AsciiString("Font_FontMgr, error: font '") + theFontName + "' is not available");
    return quorvane::handle<Font_SystemFont>();
  }

  quorvane::handle<Font_SystemFont> aFont = findAlias(aKey);
  if (!aFont.IsNull())
  {
    if (myToTraceAliases)
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Font_FontMgr, font alias '") + theFontName + "' is '"
                                        + aFont->FontName() + "'", Message_Trace);
    return aFont;
  }
  if (theStrictLevel == Font_StrictLevel_Aliases)
  {
    if (theDoFailMsg)
      reportOnce(TCollection_AsciiString("Font_FontMgr, error: font '") + theFontName + "' is not available");
    return quorvane::handle<Font_SystemFont>();
  }

  aFont = findAlias(THE_FALLBACK_ALIAS);
  if (aFont.IsNull() && !myFonts.IsEmpty())
    aFont = myFonts.FindFromIndex(1);
  if (theDoFailMsg)
  {
    if (aFont.IsNull())
      reportOnce(TCollection_AsciiString("Font_FontMgr, error: font '") + theFontName + "' is not available, and no other font is");
    else if (!aKey.IsEmpty())
      reportOnce(TCollection_AsciiString("Font_FontMgr, warning: font '") + theFontName + "' is not available; '"
                 + aFont->FontName() + "' is used instead");
  }
  return aFont;
}

quorvane::handle<Font_SystemFont> Font_FontMgr::CheckFont(Standard_CString theFontPath) const
{
  if (theFontPath == nullptr || *theFontPath == '\0')
    return quorvane::handle<Font_SystemFont>();
  const quorvane::handle<NCollection_Buffer> aData = readFile(theFontPath);
  Font_FTLibrary aLib;
  if (aData.IsNull() || !aLib.IsValid())
    return quorvane::handle<Font_SystemFont>();
  return describeFace(aLib, *aData, theFontPath, 0, nullptr);
}

Standard_Boolean Font_FontMgr::CheckFont(NCollection_Sequence<quorvane::handle<Font_SystemFont>>& theFonts,
                                         const TCollection_AsciiString& theFontPath) const
{
  const quorvane::handle<NCollection_Buffer> aData = readFile(theFontPath);
  Font_FTLibrary aLib;
  if (aData.IsNull() || !aLib.IsValid())
    return Standard_False;
  Standard_Boolean isFound = Standard_False;
  Standard_Integer aNbFaces = 1;
  for (Standard_Integer aFaceIter = 0; aFaceIter < aNbFaces; ++aFaceIter)
  {
    Standard_Integer aNbInFile = 0;
    const quorvane::handle<Font_SystemFont> aFont = describeFace(aLib, *aData, theFontPath, aFaceIter, &aNbInFile);
    if (aFaceIter == 0)
      aNbFaces = aNbInFile;
    if (!aFont.IsNull())
    {
      theFonts.Append(aFont);
      isFound = Standard_True;
    }
  }
  return isFound;
}

Standard_Boolean Font_FontMgr::registerFont(NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Font_SystemFont>>& theFonts,
                                            const quorvane::handle<Font_SystemFont>& theFont, Standard_Boolean theToOverride)
{
  quorvane::handle<Font_SystemFont>* anOld = theFonts.ChangeSeek(theFont->FontKey());
  if (anOld == nullptr)
  {
    theFonts.Add(theFont->FontKey(), theFont);
    return Standard_True;
  }
  if (theToOverride)
  {
    *anOld = theFont;
    return Standard_True;
  }
  for (Standard_Integer anAspect = 0; anAspect < Font_FontAspect_NB; ++anAspect)
  {
    const Font_FontAspect anAspectEnum = Font_FontAspect(anAspect);
    if (!(*anOld)->HasFontAspect(anAspectEnum) && theFont->HasFontAspect(anAspectEnum))
      (*anOld)->SetFontPath(anAspectEnum, theFont->FontPath(anAspectEnum), theFont->FontFaceId(anAspectEnum));
  }
  return Standard_True;
}

Standard_Boolean Font_FontMgr::RegisterFont(const quorvane::handle<Font_SystemFont>& theFont, Standard_Boolean theToOverride)
{
  if (theFont.IsNull())
    return Standard_False;
  bool hasFile = false;
  for (Standard_Integer anAspect = 0; anAspect < Font_FontAspect_NB; ++anAspect)
    hasFile = hasFile || theFont->HasFontAspect(Font_FontAspect(anAspect));
  if (!hasFile)
    return Standard_False;

  Standard_Mutex::Sentry aLock(myLock);
  registerFont(myFonts, theFont, theToOverride);
  // What the family became, so that a new reading of the system keeps it.
  const quorvane::handle<Font_SystemFont>& aMerged = myFonts.FindFromKey(theFont->FontKey());
  if (quorvane::handle<Font_SystemFont>* aKept = myRegistered.ChangeSeek(theFont->FontKey()))
    *aKept = aMerged;
  else
    myRegistered.Add(theFont->FontKey(), aMerged);
  return Standard_True;
}

Standard_Boolean Font_FontMgr::AddFontAlias(const TCollection_AsciiString& theAliasName, const TCollection_AsciiString& theFontName)
{
  const TCollection_AsciiString anAliasKey = fontKey(theAliasName);
  const TCollection_AsciiString aFontKey = fontKey(theFontName);
  if (anAliasKey.IsEmpty() || aFontKey.IsEmpty())
    return Standard_False;

  Standard_Mutex::Sentry aLock(myLock);
  SequenceOfNames* aNames = myAliases.ChangeSeek(anAliasKey);
  if (aNames == nullptr)
  {
    myAliases.Bind(anAliasKey, SequenceOfNames());
    myAliasKeys.Append(anAliasKey);
    aNames = myAliases.ChangeSeek(anAliasKey);
  }
  for (SequenceOfNames::Iterator anIter(*aNames); anIter.More(); anIter.Next())
  {
    if (fontKey(anIter.Value()).IsEqual(aFontKey))
      return Standard_False;
  }
  aNames->Append(theFontName);
  return Standard_True;
}

Standard_Boolean Font_FontMgr::RemoveFontAlias(const TCollection_AsciiString& theAliasName, const TCollection_AsciiString& theFontName)
{
  const TCollection_AsciiString anAliasKey = fontKey(theAliasName);
  Standard_Mutex::Sentry aLock(myLock);
  SequenceOfNames* aNames = myAliases.ChangeSeek(anAliasKey);
  if (aNames == nullptr)
    return Standard_False;
  bool isRemoved = false;
  if (theFontName.IsEmpty())
  {
    aNames->Clear();
    isRemoved = true;
  }
  else
  {
    const TCollection_AsciiString aFontKey = fontKey(theFontName);
    for (SequenceOfNames::Iterator anIter(*aNames); anIter.More();)
    {
      if (fontKey(anIter.Value()).IsEqual(aFontKey))
      {
        aNames->Remove(anIter);
        isRemoved = true;
      }
      else
      {
        anIter.Next();
      }
    }
  }
  if (aNames->IsEmpty())
  {
    myAliases.UnBind(anAliasKey);
    for (SequenceOfNames::Iterator anIter(myAliasKeys); anIter.More(); anIter.Next())
    {
      if (anIter.Value().IsEqual(anAliasKey))
      {
        myAliasKeys.Remove(anIter);
        break;
      }
    }
  }
  return isRemoved;
}

void Font_FontMgr::GetAllAliases(TColStd_SequenceOfHAsciiString& theAliases) const
{
  Standard_Mutex::Sentry aLock(myLock);
  for (SequenceOfNames::Iterator anIter(myAliasKeys); anIter.More(); anIter.Next())
    theAliases.Append(new TCollection_HAsciiString(anIter.Value()));
}

void Font_FontMgr::GetFontAliases(TColStd_SequenceOfHAsciiString& theFontNames, const TCollection_AsciiString& theAliasName) const
{
  Standard_Mutex::Sentry aLock(myLock);
  if (const SequenceOfNames* aNames = myAliases.Seek(fontKey(theAliasName)))
  {
    for (SequenceOfNames::Iterator anIter(*aNames); anIter.More(); anIter.Next())
      theFontNames.Append(new TCollection_HAsciiString(anIter.Value()));
  }
}
