#include <Font_TextFormatter.hxx>

#include <Message.hxx>

#include <cmath>

namespace
{
  //! Characters that take no room and draw nothing: C0 and C1 controls but
  //! tabs and line feeds, which the layout handles.
  inline bool isControl(Standard_Utf32Char theChar)
  {
    return (theChar < 0x20 && theChar != '\t' && theChar != '\n') || (theChar >= 0x7F && theChar < 0xA0);
  }

  inline bool isInvisible(Standard_Utf32Char theChar)
  {
    return Font_TextFormatter::IsSeparatorSymbol(theChar) || isControl(theChar);
  }
}

Font_TextFormatter::Iterator::Iterator(const Font_TextFormatter& theFormatter, IterationFilter theFilter)
: myFilter(theFilter),
  myIter(theFormatter.String().ToCString()),
  mySymbolPosition(-1),
  mySymbolChar(0),
  mySymbolNext(0)
{
  readNext();
  if (More() && isFiltered())
    Next();
}

void Font_TextFormatter::Iterator::Next()
{
  do
  {
    ++myIter;
    readNext();
  } while (More() && isFiltered());
}

void Font_TextFormatter::Iterator::readNext()
{
  mySymbolChar = *myIter;
  if (mySymbolChar == 0)
  {
    mySymbolPosition = -1;
    mySymbolNext = 0;
    return;
  }
  mySymbolPosition = myIter.Index();
  NCollection_Utf8Iter aNext = myIter;
  ++aNext;
  mySymbolNext = *aNext;
}

bool Font_TextFormatter::Iterator::isFiltered() const
{
  return (myFilter & IterationFilter_ExcludeInvisible) != 0 && isInvisible(mySymbolChar);
}

Font_TextFormatter::Font_TextFormatter()
: myAlignX(Graphic3d_HTA_LEFT),
  myAlignY(Graphic3d_VTA_TOP),
  myTabSize(4),
  myWrappingWidth(0.0f),
  myIsWordWrapping(true),
  myLineSpacing(0.0f),
  myAscender(0.0f),
  myDescender(0.0f),
  myHasFont(false),
  myIsFormatted(false),
  myIsCut(false),
  myLinesNb(0),
  myRectLineStart(0),
  myBndTop(0.0f),
  myBndWidth(0.0f),
  myInkLeft(0.0f),
  myInkRight(0.0f),
  myInkBottom(0.0f),
  myInkTop(0.0f)
{
}

void Font_TextFormatter::SetupAlignment(Graphic3d_HorizontalTextAlignment theAlignX,
                                        Graphic3d_VerticalTextAlignment theAlignY)
{
  myAlignX = theAlignX;
  myAlignY = theAlignY;
}

void Font_TextFormatter::Reset()
{
  clearLayout();
  myString.Clear();
  myCorners.Clear();
  myCodes.Clear();
  myAdvances.Clear();
  myInks.Clear();
  myLineSpacing = 0.0f;
  myAscender = 0.0f;
  myDescender = 0.0f;
  myHasFont = false;
  myIsFormatted = false;
  myIsCut = false;
}

void Font_TextFormatter::clearLayout()
{
  myNewLines.Clear();
  myLineWidths.Clear();
  myLineOffsets.Clear();
  myWidths.Clear();
  myLinesNb = 0;
  myRectLineStart = 0;
  myBndTop = 0.0f;
  myBndWidth = 0.0f;
  myInkLeft = myInkRight = myInkBottom = myInkTop = 0.0f;
  myMoveVec = Graphic3d_Vec2();
}

void Font_TextFormatter::Append(const NCollection_Utf8String& theString, Font_FTFont& theFont)
{
  if (theString.IsEmpty() || myIsCut)
    return;
  myIsFormatted = false;
  myLineSpacing = std::max(myLineSpacing, theFont.LineSpacing());
  if (!myHasFont)
  {
    myHasFont = true;
    myAscender = theFont.Ascender();
    myDescender = theFont.Descender();
  }

  const float aTabStop = float(myTabSize) * theFont.AdvanceX(' ');
  const Standard_Utf8Char* aCutAt = nullptr;
  for (NCollection_Utf8Iter anIter = theString.Iterator(); *anIter != 0; ++anIter)
  {
    if (myCorners.Length() >= THE_MAX_SYMBOLS)
    {
      aCutAt = anIter.BufferHere();
      break;
    }
    const Standard_Utf32Char aChar = *anIter;
    NCollection_Utf8Iter aNextIter = anIter;
    ++aNextIter;
    float anAdvance = 0.0f;
    Graphic3d_Vec4 anInk(0.0f);
    if (aChar == '\t')
      anAdvance = aTabStop;
    else if (aChar != '\n' && !isControl(aChar))
      anAdvance = theFont.AdvanceX(aChar, *aNextIter);
    if (!isInvisible(aChar))
    {
      theFont.GlyphExtentX(aChar, anInk.x(), anInk.y());
      theFont.GlyphExtentY(aChar, anInk.z(), anInk.w());
    }
    myCodes.Append(aChar);
    myAdvances.Append(std::isfinite(anAdvance) ? anAdvance : 0.0f);
    const bool isFinite = std::isfinite(anInk.x()) && std::isfinite(anInk.y()) && std::isfinite(anInk.z()) && std::isfinite(anInk.w());
    myInks.Append(isFinite ? anInk : Graphic3d_Vec4(0.0f));
    myCorners.Append(Graphic3d_Vec2());
  }

  if (aCutAt == nullptr)
  {
    myString += theString;
    return;
  }
  myString += NCollection_Utf8String(theString.ToCString(), Standard_Integer(aCutAt - theString.ToCString()));
  myIsCut = true;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("Font_TextFormatter, warning: a text of more than ")
                                    + THE_MAX_SYMBOLS + " characters is cut", Message_Warning);
}

void Font_TextFormatter::newLine(Standard_Integer theLastRect, float theMaxLineWidth)
{
  float anOffset = 0.0f;
  // Whole pixels, so that aligned glyphs stay on the pixel grid.
  if (myAlignX == Graphic3d_HTA_CENTER)
    anOffset = -std::round(0.5f * theMaxLineWidth);
  else if (myAlignX == Graphic3d_HTA_RIGHT)
    anOffset = -std::round(theMaxLineWidth);
  const float aBaseline = -myAscender - float(myLinesNb) * myLineSpacing;
  for (Standard_Integer anIndex = myRectLineStart; anIndex <= theLastRect; ++anIndex)
  {
    Graphic3d_Vec2& aCorner = myCorners.ChangeValue(anIndex);
    aCorner.x() += anOffset;
    aCorner.y() = aBaseline;
  }
  myLineWidths.Append(theMaxLineWidth);
  myLineOffsets.Append(anOffset);
  myBndWidth = std::max(myBndWidth, theMaxLineWidth);
  myRectLineStart = theLastRect + 1;
  ++myLinesNb;
}

void Font_TextFormatter::Format()
{
  clearLayout();
  myIsFormatted = true;
  const Standard_Integer aNbSymbols = myCorners.Length();
  if (aNbSymbols == 0)
    return;

  // Pen positions along each line from its start; lines are closed (aligned
  // and put on their baseline) as soon as their end is known.
  float aPenX = 0.0f;
  float aVisibleRight = 0.0f;      // right end of the visible characters of the line
  float aVisibleRightAtSep = 0.0f; // the same up to the last separator
  Standard_Integer aLastSep = -1;
  for (Standard_Integer anIndex = 0; anIndex < aNbSymbols; ++anIndex)
  {
    const Standard_Utf32Char aChar = myCodes.Value(anIndex);
    float anAdvance = myAdvances.Value(anIndex);
    if (aChar == '\t')
      anAdvance = anAdvance > 0.0f ? (std::floor(aPenX / anAdvance) + 1.0f) * anAdvance - aPenX : 0.0f;
    myWidths.Append(anAdvance);
    if (aChar == '\n')
    {
      myCorners.ChangeValue(anIndex) = Graphic3d_Vec2(aPenX, 0.0f);
      newLine(anIndex, aVisibleRight);
      myNewLines.Append(anIndex + 1);
      aPenX = aVisibleRight = aVisibleRightAtSep = 0.0f;
      aLastSep = -1;
      continue;
    }

    if (HasWrapping() && !isInvisible(aChar) && anIndex > myRectLineStart && aPenX + anAdvance > myWrappingWidth)
    {
      // Break after the last separator of the line, else before this character.
      const bool atWord = myIsWordWrapping && aLastSep >= myRectLineStart;
      const Standard_Integer aBreak = atWord ? aLastSep + 1 : anIndex;
      newLine(aBreak - 1, atWord ? aVisibleRightAtSep : aVisibleRight);
      myNewLines.Append(aBreak);
      // The word carried over starts the new line.
      aPenX = aVisibleRight = aVisibleRightAtSep = 0.0f;
      aLastSep = -1;
      for (Standard_Integer aMoved = aBreak; aMoved < anIndex; ++aMoved)
      {
        myCorners.ChangeValue(aMoved) = Graphic3d_Vec2(aPenX, 0.0f);
        aPenX += myWidths.Value(aMoved);
        if (!isInvisible(myCodes.Value(aMoved)))
          aVisibleRight = aPenX;
      }
    }

    myCorners.ChangeValue(anIndex) = Graphic3d_Vec2(aPenX, 0.0f);
    if (IsSeparatorSymbol(aChar))
    {
      aLastSep = anIndex;
      aVisibleRightAtSep = aVisibleRight;
    }
    aPenX += anAdvance;
    if (!isInvisible(aChar))
      aVisibleRight = std::max(aVisibleRight, aPenX);
  }
  newLine(aNbSymbols - 1, aVisibleRight);

  // The block: lines below each other from y = 0 down, moved for the vertical alignment.
  const float aHeight = ResultHeight();
  float aMoveY = 0.0f;
  switch (myAlignY)
  {
    case Graphic3d_VTA_BOTTOM: aMoveY = aHeight; break;
    case Graphic3d_VTA_CENTER: aMoveY = std::round(0.5f * aHeight); break;
    case Graphic3d_VTA_TOPFIRSTLINE:
      // The first baseline sits on the anchor, raised by half the line gap
      // (the room the font asks for between lines beyond its glyphs).
      aMoveY = std::round(myLineSpacing - 0.5f * (myLineSpacing - myAscender - myDescender));
      break;
    case Graphic3d_VTA_TOP:
    default: break;
  }
  myMoveVec = Graphic3d_Vec2(0.0f, aMoveY);
  myBndTop = aMoveY;
  bool hasInk = false;
  for (Standard_Integer anIndex = 0; anIndex < aNbSymbols; ++anIndex)
  {
    Graphic3d_Vec2& aCorner = myCorners.ChangeValue(anIndex);
    aCorner.y() += aMoveY;
    if (isInvisible(myCodes.Value(anIndex)))
      continue;
    // Glyphs may overhang their cells (a j's tail, a slanted top, a mark below the descender).
    const Graphic3d_Vec4& anInk = myInks.Value(anIndex);
    myInkLeft = hasInk ? std::min(myInkLeft, aCorner.x() + anInk.x()) : aCorner.x() + anInk.x();
    myInkRight = hasInk ? std::max(myInkRight, aCorner.x() + anInk.y()) : aCorner.x() + anInk.y();
    myInkBottom = hasInk ? std::min(myInkBottom, aCorner.y() + anInk.z()) : aCorner.y() + anInk.z();
    myInkTop = hasInk ? std::max(myInkTop, aCorner.y() + anInk.w()) : aCorner.y() + anInk.w();
    hasInk = true;
  }
  if (!hasInk)
  {
    myInkLeft = myInkRight = myLineOffsets.First();
    myInkBottom = myInkTop = myBndTop;
  }
}

bool Font_TextFormatter::GlyphBoundingBox(Standard_Integer theIndex, Font_Rect& theBndBox) const
{
  if (!myIsFormatted || theIndex < 0 || theIndex >= myCorners.Length() || theIndex >= myWidths.Length())
    return false;
  const Graphic3d_Vec2& aCorner = myCorners.Value(theIndex);
  theBndBox.Left = aCorner.x();
  theBndBox.Right = aCorner.x() + myWidths.Value(theIndex);
  theBndBox.Top = aCorner.y() + myAscender;
  theBndBox.Bottom = theBndBox.Top - myLineSpacing;
  return true;
}

float Font_TextFormatter::ResultHeight() const
{
  return float(myLinesNb) * myLineSpacing;
}

void Font_TextFormatter::BndBox(Font_Rect& theBndBox) const
{
  theBndBox = Font_Rect();
  if (myLinesNb == 0)
    return;
  theBndBox.Left = myLineOffsets.First();
  theBndBox.Right = myLineOffsets.First() + myLineWidths.First();
  for (Standard_Integer aLine = 1; aLine < myLineWidths.Length(); ++aLine)
  {
    theBndBox.Left = std::min(theBndBox.Left, myLineOffsets.Value(aLine));
    theBndBox.Right = std::max(theBndBox.Right, myLineOffsets.Value(aLine) + myLineWidths.Value(aLine));
  }
  theBndBox.Left = std::min(theBndBox.Left, myInkLeft);
  theBndBox.Right = std::max(theBndBox.Right, myInkRight);
  theBndBox.Top = std::max(myBndTop, myInkTop);
  theBndBox.Bottom = std::min(myBndTop - ResultHeight(), myInkBottom);
}

float Font_TextFormatter::LineWidth(Standard_Integer theIndex) const
{
  return theIndex >= 0 && theIndex < myLineWidths.Length() ? myLineWidths.Value(theIndex) : 0.0f;
}
