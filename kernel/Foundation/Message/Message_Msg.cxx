#include <Message_Msg.hxx>

#include <Message_MsgFile.hxx>
#include <TCollection_ExtendedString.hxx>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
  //! Widths and precisions above this are clamped: message texts come from
  //! files, and "%999999999s" must not make a gigabyte of blanks.
  const int THE_MAX_FIELD = 256;

  template <class T>
  std::string formatValue(const std::string& theFormat, const T theValue)
  {
    char aBuffer[THE_MAX_FIELD * 2 + 64];
    const int aLen = std::snprintf(aBuffer, sizeof(aBuffer), theFormat.c_str(), theValue);
    if (aLen < 0)
      return std::string();
    return std::string(aBuffer, std::min(static_cast<std::size_t>(aLen), sizeof(aBuffer) - 1));
  }

  //! Pads theText to the width of theFormat ("%-8.2s": left, width 8); the
  //! precision is not applied to texts.
  std::string padText(const std::string& theFormat, const std::string& theText)
  {
    const bool toLeft = theFormat.find('-') != std::string::npos;
    std::size_t aWidth = 0;
    const std::size_t aDigits = theFormat.find_first_of("123456789");
    const std::size_t aDot = theFormat.find('.');
    if (aDigits != std::string::npos && aDigits < aDot)
      aWidth = static_cast<std::size_t>(std::atoi(theFormat.c_str() + aDigits));
    if (theText.size() >= aWidth)
      return theText;
    const std::string aPad(aWidth - theText.size(), ' ');
    return toLeft ? theText + aPad : aPad + theText;
  }
}

TCollection_AsciiString Message_Msg::keyText(const Standard_CString theKey)
{
  return Message_MsgFile::Msg(theKey);
}

void Message_Msg::Set(const TCollection_AsciiString& theText)
{
  myOriginal = theText;
  myNbArgs = 0;
  mySegments.clear();

  const std::string aText(theText.ToCString(), static_cast<std::size_t>(theText.Length()));
  std::string aLiteral;
  auto aFlushLiteral = [&]() {
    if (!aLiteral.empty())
    {
      mySegments.push_back(Segment{ aLiteral, std::string(), 0 });
      aLiteral.clear();
    }
  };

  std::size_t aPos = 0;
  while (aPos < aText.size())
  {
    if (aText[aPos] != '%')
    {
      aLiteral += aText[aPos++];
      continue;
    }
    if (aPos + 1 < aText.size() && aText[aPos + 1] == '%')
    {
      aLiteral += '%';
      aPos += 2;
      continue;
    }

    std::size_t anIter = aPos + 1;
    std::string aFormat = "%";
    while (anIter < aText.size() && std::strchr("-+#0", aText[anIter]) != nullptr && aText[anIter] != '\0')
      aFormat += aText[anIter++];
    auto aReadNumber = [&]() {
      long aValue = 0;
      bool hasDigits = false;
      while (anIter < aText.size() && aText[anIter] >= '0' && aText[anIter] <= '9')
      {
        aValue = std::min<long>(aValue * 10 + (aText[anIter++] - '0'), THE_MAX_FIELD);
        hasDigits = true;
      }
      if (hasDigits)
        aFormat += std::to_string(aValue);
    };
    aReadNumber();
    if (anIter < aText.size() && aText[anIter] == '.')
    {
      aFormat += '.';
      ++anIter;
      aReadNumber();
    }
    if (anIter < aText.size() && aText[anIter] != '\0' && std::strchr("sdifeg", aText[anIter]) != nullptr)
    {
      aFlushLiteral();
      mySegments.push_back(Segment{ aText.substr(aPos, anIter + 1 - aPos), aFormat, aText[anIter] });
      aPos = anIter + 1;
    }
    else
    {
      aLiteral += '%';
      ++aPos;
    }
  }
  aFlushLiteral();

  std::string aMessage;
  for (const Segment& aSegment : mySegments)
    aMessage += aSegment.Text;
  myMessage = TCollection_AsciiString(aMessage.c_str(), static_cast<Standard_Integer>(aMessage.size()));
}

Message_Msg& Message_Msg::Arg(const Standard_CString theString)
{
  fill(ArgKind_Text, theString != nullptr ? theString : "", 0, 0.0);
  return *this;
}

Message_Msg& Message_Msg::Arg(const TCollection_ExtendedString& theString)
{
  const TCollection_AsciiString anUtf8(theString);
  fill(ArgKind_Text, anUtf8.ToCString(), 0, 0.0);
  return *this;
}

Message_Msg& Message_Msg::Arg(const Standard_Integer theValue)
{
  fill(ArgKind_Integer, nullptr, theValue, 0.0);
  return *this;
}

Message_Msg& Message_Msg::Arg(const Standard_Real theValue)
{
  fill(ArgKind_Real, nullptr, 0, theValue);
  return *this;
}

void Message_Msg::fill(const ArgKind theKind, const char* theText, const long long theInt, const double theReal)
{
  // Placeholders are filled in order, so the next one is the (myNbArgs + 1)-th.
  Standard_Integer aNbSeen = 0;
  Segment* aPlace = nullptr;
  for (Segment& aSegment : mySegments)
  {
    if (aSegment.Conversion != 0 && aNbSeen++ == myNbArgs)
    {
      aPlace = &aSegment;
      break;
    }
  }
  if (aPlace == nullptr)
    return;

  const char aConv = aPlace->Conversion;
  const bool isIntConv = aConv == 'd' || aConv == 'i';
  const bool isRealConv = aConv == 'f' || aConv == 'e' || aConv == 'g';
  if (theKind == ArgKind_Integer && isIntConv)
    aPlace->Text = formatValue(aPlace->Format + "lld", theInt);
  else if (theKind == ArgKind_Integer && isRealConv)
    aPlace->Text = formatValue(aPlace->Format + aConv, static_cast<double>(theInt));
  else if (theKind == ArgKind_Real && isRealConv)
    aPlace->Text = formatValue(aPlace->Format + aConv, theReal);
  else if (theKind == ArgKind_Integer)
    aPlace->Text = padText(aPlace->Format, std::to_string(theInt));
  else if (theKind == ArgKind_Real)
    aPlace->Text = padText(aPlace->Format, TCollection_AsciiString(theReal).ToCString());
  else
    aPlace->Text = padText(aPlace->Format, theText);
  ++myNbArgs;

  std::string aMessage;
  for (const Segment& aSegment : mySegments)
    aMessage += aSegment.Text;
  myMessage = TCollection_AsciiString(aMessage.c_str(), static_cast<Standard_Integer>(aMessage.size()));
}
