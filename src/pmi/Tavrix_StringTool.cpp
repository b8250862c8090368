#include <Tavrix_StringTool.h>

#include <iterator>
#include <string>
#include <vector>

namespace
{
  //! Value prefixes by dimension type + 1.
  const TCollection_AsciiString THE_DIMENSION_PREFIXES[] = {
    "",          // none
    "",          // linear
    "",          // thickness
    "",          // unused
    "",          // angle
    "\xC3\x94",  // square
    "R",         // radius
    "\xC3\x98",  // diameter
    "SR",        // sphere radius
    "S\xC3\x98", // sphere diameter
  };

  //! One Latin-1 byte of the PMI font per tolerance kind; concentricity and
  //! coaxiality share theirs.
  const TCollection_AsciiString THE_TOLERANCE_SYMBOLS[] = {
    "\xB6", "\xB8", "\xB4", "\xB3", "\xB9", "\xBA", "\xB7", "\xBC",
    "\xB2", "\xBF", "\xB5", "\xB5", "\xBB", "\xBD", "\xBE",
  };

  const TCollection_AsciiString THE_EMPTY;

  TCollection_AsciiString toUtf8(const std::u16string& theText)
  {
    return TCollection_AsciiString(TCollection_ExtendedString(theText.c_str()));
  }
}

void Tavrix_StringTool::FillPartedLabels(quorvane::handle<Tavrix_StringArray>& theOut,
                                         const TCollection_ExtendedString* theTexts, int theCount)
{
  const int aCount = theTexts != nullptr && theCount > 0 ? theCount : 0;
  theOut = new Tavrix_StringArray(0, aCount - 1);
  for (int i = 0; i < aCount; ++i)
    theOut->SetValue(i, TCollection_AsciiString(theTexts[i]));
}

void Tavrix_StringTool::FillPartedLabels(quorvane::handle<Tavrix_StringArray>& theOut,
                                         const TCollection_ExtendedString& theText,
                                         const TCollection_ExtendedString& theSeparator)
{
  const std::u16string aText(theText.ToExtString(), size_t(theText.Length()));
  const std::u16string aSeparator(theSeparator.ToExtString(), size_t(theSeparator.Length()));
  // Part boundaries in one walk over the text; occurrences do not overlap.
  std::vector<std::pair<size_t, size_t>> aParts;
  size_t aStart = 0;
  if (!aSeparator.empty())
  {
    for (size_t aFound = aText.find(aSeparator); aFound != std::u16string::npos;
         aFound = aText.find(aSeparator, aStart))
    {
      aParts.emplace_back(aStart, aFound - aStart);
      aStart = aFound + aSeparator.size();
    }
  }
  aParts.emplace_back(aStart, aText.size() - aStart);

  theOut = new Tavrix_StringArray(0, int(aParts.size()) - 1);
  for (size_t i = 0; i < aParts.size(); ++i)
    theOut->SetValue(int(i), toUtf8(aText.substr(aParts[i].first, aParts[i].second)));
}

TCollection_AsciiString Tavrix_StringTool::DefaultDimensionSymbol(Tavrix_TypeOfDimension theType)
{
  const int anIndex = int(theType) + 1;
  return anIndex >= 0 && anIndex < int(std::size(THE_DIMENSION_PREFIXES)) ? THE_DIMENSION_PREFIXES[anIndex] : THE_EMPTY;
}

const TCollection_AsciiString& Tavrix_StringTool::ToleranceSymbol(Tavrix_TypeOfTolerance theType)
{
  const int anIndex = int(theType);
  return anIndex >= 0 && anIndex < int(std::size(THE_TOLERANCE_SYMBOLS)) ? THE_TOLERANCE_SYMBOLS[anIndex] : THE_EMPTY;
}

TCollection_AsciiString Tavrix_StringTool::GetToleranceModifier(XCAFDimTolObjects_GeomToleranceModif theModifier)
{
  static const char* const THE_STRINGS[] = {
    "ACS", "CZ", "EACH RADIAL ELEMENT", "\xC3\x85", "\xC3\x8B", "LE", "MD", "\xC3\x8C", "LD", "NOT CONVEX",
    "PD", "RPR", "SEP REQT", "ST", "\xC3\x92", "", "",
  };
  const int anIndex = int(theModifier);
  return anIndex >= 0 && anIndex < int(std::size(THE_STRINGS)) ? TCollection_AsciiString(THE_STRINGS[anIndex]) : THE_EMPTY;
}

void Tavrix_StringTool::GetModifierStrings(const NCollection_Sequence<XCAFDimTolObjects_GeomToleranceModif>& theModifiers,
                                           TCollection_AsciiString& theFirst, TCollection_AsciiString& theSecond,
                                           TCollection_AsciiString& theThird, Tavrix_TypeOfMarker& theMarker)
{
  // Which string each modifier goes to: 1, 2 or 3; 0 shows nothing.
  static const int THE_TARGETS[] = {1, 3, 0, 2, 2, 1, 3, 2, 3, 1, 3, 2, 3, 2, 2};
  for (NCollection_Sequence<XCAFDimTolObjects_GeomToleranceModif>::Iterator anIter(theModifiers); anIter.More(); anIter.Next())
  {
    const int aValue = int(anIter.Value());
    if (aValue == 15)
    {
      theMarker = Tavrix_TOM_AllAround;
      continue;
    }
    if (aValue == 16)
    {
      theMarker = Tavrix_TOM_AllOver;
      continue;
    }
    if (aValue < 0 || aValue >= int(std::size(THE_TARGETS)))
      continue;
    const TCollection_AsciiString aString = GetToleranceModifier(anIter.Value());
    switch (THE_TARGETS[aValue])
    {
      case 1: theFirst += aString; break;
      case 2: theSecond += aString; break;
      case 3: theThird += aString; break;
      default: break;
    }
  }
}

TCollection_AsciiString Tavrix_StringTool::GetDatumModifier(XCAFDimTolObjects_DatumSingleModif theModifier)
{
  static const char* const THE_STRINGS[] = {
    "ACS", "", "", "", "u", "v", "[w]", "x", "y", "z", "", "\xC3\x85", "\xC3\x8B", "", "MD", "\xC3\x8C",
    "LD", "", "PD", "", "", "\xC3\x83",
  };
  const int anIndex = int(theModifier);
  return anIndex >= 0 && anIndex < int(std::size(THE_STRINGS)) ? TCollection_AsciiString(THE_STRINGS[anIndex]) : THE_EMPTY;
}

void Tavrix_StringTool::GetModifierString(NCollection_Sequence<XCAFDimTolObjects_DatumSingleModif> theModifiers,
                                          TCollection_AsciiString& theOut)
{
  // Degrees of freedom u, v and x, y, z are gathered in two bracketed groups behind the rest.
  TCollection_AsciiString aGroups[2] = {"[", "["};
  for (NCollection_Sequence<XCAFDimTolObjects_DatumSingleModif>::Iterator anIter(theModifiers); anIter.More(); anIter.Next())
  {
    const int aValue = int(anIter.Value());
    const int aGroup = aValue == 4 || aValue == 5 ? 0 : (aValue >= 7 && aValue <= 9 ? 1 : -1);
    if (aGroup < 0)
    {
      theOut += GetDatumModifier(anIter.Value());
      continue;
    }
    if (aGroups[aGroup].Length() > 1)
      aGroups[aGroup] += ",";
    aGroups[aGroup] += GetDatumModifier(anIter.Value());
  }
  for (TCollection_AsciiString& aGroup : aGroups)
  {
    if (aGroup.Length() > 1)
      theOut += aGroup + "]";
  }
}

TCollection_AsciiString Tavrix_StringTool::GetMaterialModifier(const XCAFDimTolObjects_GeomToleranceMatReqModif& theModifier)
{
  switch (int(theModifier))
  {
    case 1: return "\xC3\x8C";
    case 2: return "\xC3\x8B";
    default: return THE_EMPTY;
  }
}

TCollection_AsciiString Tavrix_StringTool::GetZoneModifier(const XCAFDimTolObjects_GeomToleranceZoneModif& theModifier)
{
  switch (int(theModifier))
  {
    case 1: return "\xC3\x8E";
    case 3: return "NON-UNIFORM";
    default: return THE_EMPTY;
  }
}
