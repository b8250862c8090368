#include "AcisData_FieldCursor.h"

#include <charconv>
#include <cmath>
#include <cctype>

AcisData_FieldCursor::AcisData_FieldCursor(const TCollection_AsciiString& theText)
{
  const char* aText = theText.ToCString();
  const size_t aLength = static_cast<size_t>(theText.Length());
  size_t aPos = 0;
  while (aPos < aLength)
  {
    while (aPos < aLength && std::isspace(static_cast<unsigned char>(aText[aPos])))
      ++aPos;
    const size_t aStart = aPos;
    while (aPos < aLength && !std::isspace(static_cast<unsigned char>(aText[aPos])))
      ++aPos;
    if (aPos > aStart)
      myTokens.emplace_back(aText + aStart, aPos - aStart);
  }
}

bool AcisData_FieldCursor::Real(double& theValue)
{
  if (AtEnd())
    return false;
  const std::string& aToken = myTokens[myIndex];
  const char* aBegin = aToken.c_str();
  double aValue = 0.0;
  const auto aResult = std::from_chars(aBegin, aBegin + aToken.size(), aValue);
  if (aResult.ec != std::errc() || aResult.ptr != aBegin + aToken.size() || !std::isfinite(aValue))
    return false;
  theValue = aValue;
  ++myIndex;
  return true;
}

bool AcisData_FieldCursor::Xyz(gp_XYZ& theValue)
{
  const size_t aStart = myIndex;
  double aCoords[3];
  for (double& aCoord : aCoords)
  {
    if (!Real(aCoord))
    {
      myIndex = aStart;
      return false;
    }
  }
  theValue.SetCoord(aCoords[0], aCoords[1], aCoords[2]);
  return true;
}

bool AcisData_FieldCursor::Choice(const char* theFirst, const char* theSecond, bool& isSecond)
{
  if (AtEnd())
    return false;
  const std::string& aToken = myTokens[myIndex];
  if (aToken == theFirst || aToken == "0")
    isSecond = false;
  else if (aToken == theSecond || aToken == "1")
    isSecond = true;
  else
    return false;
  ++myIndex;
  return true;
}

bool AcisData_FieldCursor::RangeEnd(double& theValue, bool& theIsSet)
{
  if (AtEnd())
    return false;
  const std::string& aToken = myTokens[myIndex];
  if (aToken == "I" || aToken == "FALSE")
  {
    ++myIndex;
    theIsSet = false;
    return true;
  }
  if (aToken != "F" && aToken != "TRUE")
    return false;
  ++myIndex;
  if (!Real(theValue))
  {
    --myIndex;
    return false;
  }
  theIsSet = std::abs(theValue) < 1e100;
  return true;
}
