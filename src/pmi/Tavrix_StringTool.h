#ifndef Tavrix_StringTool_HeaderFile
#define Tavrix_StringTool_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TCollection_ExtendedString.hxx>
#include <Tavrix_StringArray.h>
#include <Tavrix_TypeOfDimension.h>
#include <Tavrix_TypeOfMarker.h>
#include <Tavrix_TypeOfTolerance.h>
#include <XCAFDimTolObjects_DatumSingleModif.hxx>
#include <XCAFDimTolObjects_GeomToleranceMatReqModif.hxx>
#include <XCAFDimTolObjects_GeomToleranceModif.hxx>
#include <XCAFDimTolObjects_GeomToleranceZoneModif.hxx>

//! The strings of PMI labels: value prefixes, tolerance symbols, modifier
//! strings of tolerances and datums, and texts split into parts. All
//! results are UTF-8, except the tolerance symbols: one Latin-1 byte of
//! the PMI font each (see Tavrix_TextManagerBase::ReadableText).
class Tavrix_StringTool
{
public:
  //! theOut becomes a new array (lower bound 0) of theCount texts in UTF-8.
  static void FillPartedLabels(quorvane::handle<Tavrix_StringArray>& theOut, const TCollection_ExtendedString* theTexts,
                               int theCount);
  //! theOut becomes a new array of the parts of theText between occurrences
  //! of theSeparator (one part for an empty separator).
  static void FillPartedLabels(quorvane::handle<Tavrix_StringArray>& theOut, const TCollection_ExtendedString& theText,
                               const TCollection_ExtendedString& theSeparator);

  //! The prefix of a value of that dimension type; empty out of range.
  static TCollection_AsciiString DefaultDimensionSymbol(Tavrix_TypeOfDimension theType);
  //! The one-byte glyph of a tolerance kind; empty for none or out of range.
  static const TCollection_AsciiString& ToleranceSymbol(Tavrix_TypeOfTolerance theType);

  static TCollection_AsciiString GetToleranceModifier(XCAFDimTolObjects_GeomToleranceModif theModifier);
  //! Appends each modifier's string to the first, second or third string
  //! (never clearing them) and sets theMarker from all-around and all-over.
  static void GetModifierStrings(const NCollection_Sequence<XCAFDimTolObjects_GeomToleranceModif>& theModifiers,
                                 TCollection_AsciiString& theFirst, TCollection_AsciiString& theSecond,
                                 TCollection_AsciiString& theThird, Tavrix_TypeOfMarker& theMarker);
  static TCollection_AsciiString GetDatumModifier(XCAFDimTolObjects_DatumSingleModif theModifier);
  //! Appends the datum modifiers to theOut, degrees of freedom grouped: u and v, then x, y and z.
  static void GetModifierString(NCollection_Sequence<XCAFDimTolObjects_DatumSingleModif> theModifiers,
                                TCollection_AsciiString& theOut);
  static TCollection_AsciiString GetMaterialModifier(const XCAFDimTolObjects_GeomToleranceMatReqModif& theModifier);
  static TCollection_AsciiString GetZoneModifier(const XCAFDimTolObjects_GeomToleranceZoneModif& theModifier);
};

#endif
