#include "AcisGeom_TextFields.h"

#include <charconv>
#include <cctype>
#include <cmath>

AcisGeom_TextFields::AcisGeom_TextFields(const TCollection_AsciiString& theText)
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

const std::string& AcisGeom_TextFields::Peek() const
{
  static const std::string THE_NONE;
  return AtEnd() ? THE_NONE : myTokens[myIndex];
}

bool AcisGeom_TextFields::Word(std::string& theWord)
{
  if (AtEnd())
    return false;
  theWord = myTokens[myIndex++];
  return true;
}

bool AcisGeom_TextFields::Real(double& theValue)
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

bool AcisGeom_TextFields::Xyz(gp_XYZ& theValue)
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

bool AcisGeom_TextFields::Integer(int& theValue)
{
  if (AtEnd())
    return false;
  const std::string& aToken = myTokens[myIndex];
  const auto aResult = std::from_chars(aToken.data(), aToken.data() + aToken.size(), theValue);
  if (aResult.ec != std::errc() || aResult.ptr != aToken.data() + aToken.size())
    return false;
  ++myIndex;
  return true;
}

bool AcisGeom_TextFields::RangeEnd(double& theValue, const double theSide)
{
  if (AtEnd())
    return false;
  const std::string& aToken = myTokens[myIndex];
  if (aToken == "I" || aToken == "FALSE")
  {
    ++myIndex;
    theValue = theSide * 2e100;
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
  return true;
}

size_t AcisGeom_TextFields::FindLast(const std::vector<const char*>& theWords, const size_t theEnd) const
{
  const size_t anEnd = std::min(theEnd, myTokens.size());
  size_t aFound = myTokens.size();
  int aDepth = 0;
  for (size_t anIndex = myIndex; anIndex < anEnd; ++anIndex)
  {
    const std::string& aToken = myTokens[anIndex];
    if (aToken == "{")
      ++aDepth;
    else if (aToken == "}")
      --aDepth;
    // Words inside a record held inline (in braces) are its own.
    if (aDepth != 0)
      continue;
    std::string aLower = aToken;
    for (char& aChar : aLower)
      aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
    for (const char* aWord : theWords)
      if (aLower == aWord)
        aFound = anIndex;
  }
  return aFound;
}

size_t AcisGeom_TextFields::Closing(const size_t theOpen) const
{
  int aDepth = 0;
  for (size_t anIndex = theOpen; anIndex < myTokens.size(); ++anIndex)
  {
    if (myTokens[anIndex] == "{")
      ++aDepth;
    else if (myTokens[anIndex] == "}" && --aDepth == 0)
      return anIndex;
  }
  return myTokens.size();
}
