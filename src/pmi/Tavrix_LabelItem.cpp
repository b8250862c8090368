#include <Tavrix_LabelItem.h>

#include <Tavrix_StringTool.h>
#include <Tavrix_TextManagerBase.h>

Tavrix_LabelItem::Tavrix_LabelItem(Tavrix_TypeOfTolerance theTolerance, Tavrix_TypeOfDimension theDimension,
                                   double theValue, const quorvane::handle<Tavrix_StringArray>& theParts,
                                   const Frames& theFrames, char theFormat)
: myToleranceType(theTolerance),
  myDimensionType(theDimension),
  myValue(theValue),
  myParts(theParts),
  myAdditionalFrames(theFrames),
  myFormat(theFormat),
  myHasValue(true)
{
}

Tavrix_LabelItem::Tavrix_LabelItem(const TCollection_ExtendedString& theText, char theFormat, char theSeparator)
: myToleranceType(Tavrix_TOT_None),
  myDimensionType(Tavrix_TOD_None),
  myValue(0.0),
  myFormat(theFormat),
  myHasValue(false)
{
  const char aSeparator[2] = {theSeparator, '\0'};
  Tavrix_StringTool::FillPartedLabels(myParts, theText, TCollection_ExtendedString(aSeparator));
}

void Tavrix_LabelItem::FillStrings(double theFactor, NCollection_Vector<NCollection_UtfString<char>>& theOut) const
{
  if (myToleranceType != Tavrix_TOT_None)
    theOut.Append(Tavrix_TextManagerBase::ReadableText(Tavrix_StringTool::ToleranceSymbol(myToleranceType).ToCString()));
  if (myHasValue)
    theOut.Append(Tavrix_TextManagerBase::ReadableText(ValueString(theFactor).ToCString()));
  if (myParts.IsNull())
    return;
  for (int anIndex = myParts->Lower(); anIndex <= myParts->Upper(); ++anIndex)
    theOut.Append(Tavrix_TextManagerBase::ReadableText(myParts->Value(anIndex).ToCString()));
}

TCollection_AsciiString Tavrix_LabelItem::TypeString() const
{
  if (myToleranceType != Tavrix_TOT_None)
    return Tavrix_StringTool::ToleranceSymbol(myToleranceType);
  if (myFormat == '.')
    return TCollection_AsciiString();
  return TCollection_AsciiString(myFormat);
}

TCollection_AsciiString Tavrix_LabelItem::ValueString(double theFactor) const
{
  TCollection_AsciiString aText = Tavrix_StringTool::DefaultDimensionSymbol(myDimensionType);
  if (myHasValue)
  {
    const double aValue = myToleranceType == Tavrix_TOT_Circularity ? myValue : myValue * theFactor;
    aText += TCollection_AsciiString(aValue);
  }
  aText += mySuffix;
  return aText;
}
