#include "DxfData_TranslateMText.h"

#include "DxfEnt_Text.h"
#include "DxfSection_Model.h"
#include "DxfSection_Tables.h"

#include <BRepBuilderAPI_GTransform.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Interface_Static.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax3.hxx>

#include <charconv>
#include <cmath>

namespace
{
  constexpr double THE_DEGREE = 3.141592653589793 / 180.0;

  TopoDS_Compound newCompound()
  {
    TopoDS_Compound aCompound;
    TopoDS_Builder().MakeCompound(aCompound);
    return aCompound;
  }

  //! theShape moved by (theDX, theDY) after its own location; the geometry is shared.
  TopoDS_Shape moved(const TopoDS_Shape& theShape, const double theDX, const double theDY)
  {
    gp_Trsf aShift;
    aShift.SetTranslation(gp_Vec(theDX, theDY, 0.0));
    return theShape.Moved(TopLoc_Location(aShift));
  }

  //! A straight edge between two points of the text's frame.
  TopoDS_Shape segment(const double theX1, const double theY1, const double theX2, const double theY2)
  {
    if (std::abs(theX2 - theX1) + std::abs(theY2 - theY1) < 1e-9)
      return TopoDS_Shape();
    BRepBuilderAPI_MakePolygon aPolygon(gp_Pnt(theX1, theY1, 0.0), gp_Pnt(theX2, theY2, 0.0));
    return aPolygon.IsDone() ? TopoDS_Shape(aPolygon.Edge()) : TopoDS_Shape();
  }

  //! A real of theText, all of it; false for anything else.
  bool realOf(const std::string& theText, double& theValue)
  {
    const char* aBegin = theText.data();
    const char* anEnd = aBegin + theText.size();
    if (aBegin != anEnd && *aBegin == '+')
      ++aBegin;
    const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, theValue);
    return aBegin != anEnd && aResult.ec == std::errc() && aResult.ptr == anEnd;
  }

  int hexOf(const std::string& theText, const size_t thePos, const size_t theNbDigits)
  {
    if (thePos + theNbDigits > theText.size())
      return -1;
    int aValue = 0;
    const std::from_chars_result aResult = std::from_chars(theText.data() + thePos, theText.data() + thePos + theNbDigits, aValue, 16);
    return aResult.ec == std::errc() && aResult.ptr == theText.data() + thePos + theNbDigits ? aValue : -1;
  }
}

TopoDS_Shape DxfData_TranslateMText::DrawSymbol(DxfData_FontCache& theFonts, const char32_t theChar,
                                                const DxfData_MTextStyle& theStyle, double& theLineMinimum, double& theX,
                                                DxfData_TextBox& theBox)
{
  if (theChar == 7 || theChar == 8 || theChar == 11 || theChar == 12 || theChar == 13)
    return TopoDS_Shape();
  const Font_FontAspect anAspect = Font_FontAspect((theStyle.Bold ? 1 : 0) + (theStyle.Italic ? 2 : 0));
  const bool isBig = theChar >= 128;
  const TCollection_AsciiString& aName = isBig && !theStyle.BigFont.IsEmpty() ? theStyle.BigFont : theStyle.PrimaryFont;
  // The width scale joins the font's own width factor: outlines and
  // advances come stretched, and each stretched glyph is built once.
  const quorvane::handle<Font_BRepFont> aFont =
    theFonts.Find(aName, anAspect, isBig ? theStyle.H : theStyle.S, theStyle.F * theStyle.W);
  if (aFont.IsNull())
    return TopoDS_Shape();

  TopoDS_Shape anOutline;
  DxfData_TextBox aBox;
  double anAdvance = 0.0;
  if (theChar == 9 || theChar == 32)
    anAdvance = DxfData_FontCache::Advance(aFont, theChar, ' ');
  else
  {
    // The obliquing angle slants the glyph: x' = x + y tan Q.
    const double aShear = std::abs(theStyle.Q) < 90.0 ? std::tan(theStyle.Q * THE_DEGREE) : 0.0;
    anOutline = aShear != 0.0 ? theFonts.ShearedGlyph(aFont, theChar, aShear) : aFont->GlyphShape(theChar);
    double aXMin = 0.0, aYMin = 0.0, aXMax = 0.0, aYMax = 0.0;
    if (anOutline.IsNull() || !DxfData_FontCache::InkBox(aFont, theChar, aXMin, aYMin, aXMax, aYMax))
      return TopoDS_Shape();
    for (const double aY : { aYMin, aYMax })
      aBox.Add(aXMin + aY * aShear, aY, aXMax + aY * aShear, aY);
    anAdvance = aBox.XMax;
  }
  const double aSpacing = DxfData_FontCache::LineSpacing(aFont);
  if (aSpacing > -theLineMinimum)
    theLineMinimum = -aSpacing;
  anAdvance += (16.0 * theStyle.T * theStyle.T + 8.0) * theStyle.H * theStyle.W / 480.0;

  // A plain character is its glyph placed at the pen: no compound of its
  // own, as a paragraph holds many thousands of them.
  if (!anOutline.IsNull() && !theStyle.StrikeThrough && !theStyle.Overline && !theStyle.Underline)
  {
    aBox.Shift(theX, 0.0);
    theBox.Add(aBox);
    const TopoDS_Shape aResult = moved(anOutline, theX, 0.0);
    theX += anAdvance;
    return aResult;
  }
  TopoDS_Builder aBuilder;
  TopoDS_Compound aSymbol = newCompound();
  const struct
  {
    bool IsOn;
    double Y;
  } THE_LINES[] = { { theStyle.StrikeThrough, 0.3 * aSpacing }, { theStyle.Overline, 0.7 * aSpacing },
                    { theStyle.Underline, -0.05 * aSpacing } };
  for (const auto& aLine : THE_LINES)
  {
    const TopoDS_Shape anEdge = aLine.IsOn ? segment(0.0, aLine.Y, anAdvance, aLine.Y) : TopoDS_Shape();
    if (anEdge.IsNull())
      continue;
    aBuilder.Add(aSymbol, anEdge);
    aBox.Add(0.0, aLine.Y, anAdvance, aLine.Y);
  }
  if (!anOutline.IsNull())
    aBuilder.Add(aSymbol, anOutline);
  aBox.Shift(theX, 0.0);
  theBox.Add(aBox);
  const TopoDS_Shape aResult = moved(aSymbol, theX, 0.0);
  theX += anAdvance;
  return aResult;
}

TopoDS_Shape DxfData_TranslateMText::ProcessSymbol(DxfData_FontCache& theFonts, const std::string& theText, size_t& thePos,
                                                   const DxfData_MTextStyle& theStyle, double& theLineMinimum, double& theX,
                                                   DxfData_TextBox& theBox)
{
  const unsigned char aByte = static_cast<unsigned char>(theText[thePos]);
  char32_t aChar = 0;
  if (aByte == 0xB0 || aByte == 0x97)
  {
    aChar = aByte == 0xB0 ? 0xB0 : '-';
    ++thePos;
  }
  else if (aByte == '%' && thePos + 2 < theText.size() && theText[thePos + 1] == '%'
           && std::strchr("dDpPcC", theText[thePos + 2]) != nullptr && theText[thePos + 2] != '\0')
  {
    const char aCode = char(std::tolower(theText[thePos + 2]));
    aChar = aCode == 'd' ? 0xB0 : aCode == 'p' ? 0xB1 : 0xD8;
    thePos += 3;
  }
  else
  {
    int aPos = int(thePos);
    aChar = DxfData::NextCodePoint(theText.data(), int(theText.size()), aPos);
    thePos = size_t(aPos);
  }
  return DrawSymbol(theFonts, aChar, theStyle, theLineMinimum, theX, theBox);
}

bool DxfData_TranslateMText::ReadRealControlSymbol(const std::string& theText, size_t& thePos, double& theValue)
{
  const size_t anEnd = theText.find(';', thePos + 1);
  if (anEnd == std::string::npos || thePos + 2 >= anEnd)
    return false;
  std::string aValueText = theText.substr(thePos + 2, anEnd - thePos - 2);
  const size_t aTimes = aValueText.find('x');
  if (aTimes != std::string::npos)
    aValueText.erase(aTimes, 1);
  double aValue = 0.0;
  if (!realOf(aValueText, aValue))
    return false;
  theValue = aTimes != std::string::npos ? theValue * aValue : aValue;
  thePos = anEnd;
  return true;
}

bool DxfData_TranslateMText::ReadIntegerControlSymbol(const std::string& theText, size_t& thePos, int& theValue)
{
  const size_t anEnd = theText.find(';', thePos + 1);
  if (anEnd == std::string::npos || thePos + 2 >= anEnd)
    return false;
  const char* aBegin = theText.data() + thePos + 2;
  const char* aLast = theText.data() + anEnd;
  int aValue = 0;
  const std::from_chars_result aResult = std::from_chars(aBegin, aLast, aValue);
  if (aResult.ec != std::errc() || aResult.ptr != aLast)
    return false;
  theValue = aValue;
  thePos = anEnd;
  return true;
}

void DxfData_TranslateMText::DoTextWrap(const std::string& theText, const double theAdvance, const double theFactor,
                                        const size_t thePos, double& theY)
{
  const size_t aBreak = std::min(theText.find("\\P", thePos), theText.size());
  const size_t aStack = theText.find("\\S", thePos);
  theY += aStack < aBreak && theFactor <= 2.0 ? 2.0 * theAdvance : theAdvance * theFactor;
}

void DxfData_TranslateMText::PerformHAlligment(TopoDS_Shape& theLine, DxfData_TextBox& theBox, const int theAttachment)
{
  if (theBox.IsEmpty())
    return;
  double aShift = 0.0;
  if (theAttachment == 2 || theAttachment == 5 || theAttachment == 8)
    aShift = (theBox.XMin - theBox.XMax) / 2.0;
  else if (theAttachment == 3 || theAttachment == 6 || theAttachment == 9)
    aShift = theBox.XMin - theBox.XMax;
  if (aShift == 0.0)
    return;
  theLine = moved(theLine, aShift, 0.0);
  theBox.Shift(aShift, 0.0);
}

namespace
{
  //! One run of the paragraph parser: the state of the layout as the text
  //! is read byte by byte, lines and words being compounds with their boxes.
  class MTextParser
  {
  public:
    MTextParser(const quorvane::handle<DxfData_TransferContext>& theContext,
                const quorvane::handle<DxfSection_Object>& theRecord, const std::string& theText,
                const DxfData_MTextFrame& theFrame, double& theLineMinimum)
    : myContext(theContext), myRecord(theRecord), myFonts(*theContext->Fonts), myText(theText), myFrame(theFrame),
      myStyle(theFrame.Style), myM(theLineMinimum)
    {
      myFactor = std::isfinite(theFrame.LineSpacingFactor) && theFrame.LineSpacingFactor > 0.0 ? theFrame.LineSpacingFactor : 1.0;
    }

    TopoDS_Shape Run();

  private:
    //! Reads the code whose backslash is at myPos; false when it is none.
    bool readCode();
    bool readValue(const char theCode);
    bool readStack();
    bool readFont();
    bool readUnicode();
    void drawText();
    //! A piece drawn outside any word (escaped symbols, stacks).
    void addToLine(const TopoDS_Shape& theShape, const DxfData_TextBox& theBox);
    void flushWord();
    void closeWordAtBlank();
    void wrapIfNeeded();
    //! Places the current line at its offset and starts a new one.
    void placeLine();
    //! Shifts the current line for the attachment point.
    void alignLine();
    void paragraphBreak();
    void warn(const char* theText) const { myContext->AddWarning(myRecord, theText); }

  private:
    const quorvane::handle<DxfData_TransferContext>& myContext;
    const quorvane::handle<DxfSection_Object>& myRecord;
    DxfData_FontCache& myFonts;
    const std::string& myText;
    const DxfData_MTextFrame& myFrame;
    DxfData_MTextStyle myStyle;
    double& myM;
    double myFactor = 1.0;
    size_t myPos = 0;
    double myX = 0.0;
    double myY = 0.0;
    int myAlignment = 0;
    bool myIsLineEmpty = true;
    bool myIsWordPending = false;
    bool myIsFirstLine = true;
    bool myIsDrawn = false;
    double myWordStart = 0.0;
    TopoDS_Compound myResult = newCompound();
    TopoDS_Compound myLine = newCompound();
    TopoDS_Compound myWord = newCompound();
    DxfData_TextBox myLineBox;
    DxfData_TextBox myWordBox;
    bool myHasWordShapes = false;
  };

  TopoDS_Shape MTextParser::Run()
  {
    while (myPos < myText.size())
    {
      const char aByte = myText[myPos];
      if (aByte == '{' && !myFrame.IsLeaderText)
        ++myPos;
      else if (aByte == '}' && !myFrame.IsLeaderText)
      {
        flushWord();
        myStyle.PrimaryFont = myFrame.Style.PrimaryFont;
        myStyle.BigFont = myFrame.Style.BigFont;
        myStyle.H = myFrame.Style.H;
        myStyle.S = myFrame.Style.S;
        ++myPos;
      }
      else if ((aByte == '{' || aByte == '}') && myFrame.IsLeaderText)
        ++myPos;
      else if (aByte == '\\')
      {
        if (!myFrame.IsLeaderText)
          flushWord();
        if (myPos + 1 >= myText.size())
          ++myPos;
        else if (readCode())
          ++myPos;
        else
          ++myPos; // not a code: the byte after the backslash is read as text
      }
      else if (aByte == '^' && myPos + 1 < myText.size() && (myText[myPos + 1] == 'J' || myText[myPos + 1] == 'I'))
      {
        // Caret notation: a line break or a tab.
        flushWord();
        if (myText[myPos + 1] == 'J')
        {
          paragraphBreak();
          myPos += 2;
        }
        else
        {
          std::string aTab("\t");
          size_t aTabPos = 0;
          DxfData_TextBox aBox;
          const TopoDS_Shape aShape = DxfData_TranslateMText::ProcessSymbol(myFonts, aTab, aTabPos, myStyle, myM, myX, aBox);
          if (!aShape.IsNull())
          {
            TopoDS_Builder().Add(myWord, aShape);
            myWordBox.Add(aBox);
            myHasWordShapes = true;
            closeWordAtBlank();
            wrapIfNeeded();
          }
          myPos += 2;
        }
      }
      else
        drawText();
    }
    if (!myIsDrawn)
      return TopoDS_Shape();
    flushWord();
    if (myFrame.IsLeaderText)
      paragraphBreak();
    else
    {
      alignLine();
      if (!myLineBox.IsEmpty())
        placeLine();
    }
    const int aVertical = myFrame.AttachPoint != 0 ? myFrame.AttachPoint : 3 * myAlignment + 1;
    if (aVertical >= 4 && aVertical <= 6)
      return moved(myResult, 0.0, -0.5 * myY);
    if (aVertical >= 7 && aVertical <= 9)
      return moved(myResult, 0.0, -myY);
    return myResult;
  }

  void MTextParser::drawText()
  {
    DxfData_TextBox aBox;
    const TopoDS_Shape aShape = DxfData_TranslateMText::ProcessSymbol(myFonts, myText, myPos, myStyle, myM, myX, aBox);
    if (aShape.IsNull())
      return;
    const char aLast = myText[myPos - 1];
    const bool isBlank = aLast == ' ' || aLast == '\t';
    if (myFrame.IsLeaderText)
    {
      // Multileader texts neither form words nor wrap; blanks count as drawn.
      addToLine(aShape, aBox);
      return;
    }
    TopoDS_Builder().Add(myWord, aShape);
    myWordBox.Add(aBox);
    myHasWordShapes = true;
    if (isBlank)
      closeWordAtBlank();
    else
    {
      myIsWordPending = true;
      myIsDrawn = true;
    }
    wrapIfNeeded();
  }

  void MTextParser::addToLine(const TopoDS_Shape& theShape, const DxfData_TextBox& theBox)
  {
    TopoDS_Builder().Add(myLine, theShape);
    myLineBox.Add(theBox);
    myIsLineEmpty = false;
    myIsDrawn = true;
  }

  void MTextParser::flushWord()
  {
    if (!myIsWordPending)
      return;
    if (myHasWordShapes)
    {
      TopoDS_Builder().Add(myLine, myWord);
      myLineBox.Add(myWordBox);
    }
    myWord = newCompound();
    myWordBox = DxfData_TextBox();
    myHasWordShapes = false;
    myIsWordPending = false;
    myWordStart = myX;
    myIsLineEmpty = false;
  }

  void MTextParser::closeWordAtBlank()
  {
    if (!myIsWordPending)
      return;
    TopoDS_Builder().Add(myLine, myWord);
    myLineBox.Add(myWordBox);
    myWord = newCompound();
    myWordBox = DxfData_TextBox();
    myHasWordShapes = false;
    myWordStart = myX;
    myIsLineEmpty = false;
  }

  void MTextParser::wrapIfNeeded()
  {
    if (!(myFrame.RectWidth > 0.0) || !(myX > myFrame.RectWidth) || myIsLineEmpty)
      return;
    alignLine();
    placeLine();
    // The word being drawn starts the new line.
    TopoDS_Compound aWord = newCompound();
    if (myHasWordShapes)
      TopoDS_Builder().Add(aWord, moved(myWord, -myWordStart, 0.0));
    myWord = aWord;
    myWordBox.Shift(-myWordStart, 0.0);
    myX -= myWordStart;
    myWordStart = 0.0;
    myIsLineEmpty = true;
  }

  void MTextParser::alignLine()
  {
    TopoDS_Shape aLine = myLine;
    DxfData_TranslateMText::PerformHAlligment(aLine, myLineBox, myFrame.AttachPoint);
    // Children added later must not take the shift: the shifted line goes
    // into a new one.
    myLine = newCompound();
    TopoDS_Builder().Add(myLine, aLine);
  }

  void MTextParser::placeLine()
  {
    if (myLineBox.IsEmpty())
      myY += myM * myFactor;
    else if (myIsFirstLine)
    {
      myY = -myLineBox.YMax;
      myIsFirstLine = false;
    }
    else
      DxfData_TranslateMText::DoTextWrap(myText, (myLineBox.YMin - myLineBox.YMax) * 5.0 / 3.0, myFactor, myPos, myY);
    TopoDS_Builder().Add(myResult, moved(myLine, 0.0, myY));
    myLine = newCompound();
    myLineBox = DxfData_TextBox();
  }

  void MTextParser::paragraphBreak()
  {
    if (myFrame.IsLeaderText)
    {
      DxfData_TranslateMText::DoTextWrap(myText, -myFrame.RecordHeight, myFactor, myText.size(), myY);
      TopoDS_Builder().Add(myResult, moved(myLine, 0.0, myY));
      myLine = newCompound();
      myLineBox = DxfData_TextBox();
      myX = 0.0;
      return;
    }
    // The break's own position: the advance is not doubled for a stack after it.
    alignLine();
    placeLine();
    myX = 0.0;
    myWordStart = 0.0;
    myIsLineEmpty = true;
  }
}

namespace
{
  bool MTextParser::readCode()
  {
    const char aCode = myText[myPos + 1];
    switch (aCode)
    {
      case 'P':
        paragraphBreak();
        ++myPos;
        return true;
      case 'S':
        return readStack();
      case 'H':
      case 'W':
      case 'Q':
      case 'T':
        return readValue(aCode);
      case 'A':
      {
        int aValue = myAlignment;
        if (!DxfData_TranslateMText::ReadIntegerControlSymbol(myText, myPos, aValue))
          return false;
        if (aValue >= 0 && aValue <= 2)
          myAlignment = aValue;
        return true;
      }
      case 'C':
      case 'c':
      case 'p':
      {
        // Colours and paragraph settings are not drawn: consumed up to their ";".
        const size_t anEnd = myText.find(';', myPos + 1);
        if (anEnd != std::string::npos)
          myPos = anEnd;
        else if (aCode == 'C')
          myPos = std::min(myPos + 3, myText.size() - 1);
        else
          return false;
        return true;
      }
      case 'L':
      case 'l':
        myStyle.Underline = aCode == 'L';
        ++myPos;
        return true;
      case 'O':
      case 'o':
        myStyle.Overline = aCode == 'O';
        ++myPos;
        return true;
      case 'K':
      case 'k':
        myStyle.StrikeThrough = aCode == 'K';
        ++myPos;
        return true;
      case 'f':
      case 'F':
        return readFont();
      case 'U':
        return !myFrame.IsLeaderText && readUnicode();
      case '~':
      case '{':
      case '}':
      case '\\':
      {
        DxfData_TextBox aBox;
        const TopoDS_Shape aShape =
          DxfData_TranslateMText::DrawSymbol(myFonts, aCode == '~' ? U' ' : char32_t(aCode), myStyle, myM, myX, aBox);
        if (!aShape.IsNull())
          addToLine(aShape, aBox);
        ++myPos;
        return true;
      }
      default:
        return false;
    }
  }

  bool MTextParser::readValue(const char theCode)
  {
    double* aTarget = theCode == 'H' ? &myStyle.H : theCode == 'W' ? &myStyle.W : theCode == 'Q' ? &myStyle.Q : &myStyle.T;
    double aValue = *aTarget;
    if (!DxfData_TranslateMText::ReadRealControlSymbol(myText, myPos, aValue))
      return false;
    bool isValid = std::isfinite(aValue);
    if (theCode == 'H')
      isValid = isValid && aValue > 0.0 && aValue <= 1000.0 * myFrame.RecordHeight;
    else if (theCode == 'W')
      isValid = isValid && aValue > 0.0 && aValue <= 1000.0;
    else if (theCode == 'T')
      isValid = isValid && aValue >= 0.0 && aValue <= 1000.0;
    else
      isValid = isValid && std::abs(aValue) < 90.0;
    if (isValid)
      *aTarget = aValue;
    else
      warn("Format code value of the text out of range: ignored");
    return true;
  }

  bool MTextParser::readStack()
  {
    const size_t anEnd = myText.find(';', myPos + 1);
    if (anEnd == std::string::npos)
      return false;
    const size_t aSeparator = myText.find_first_of("#/^", myPos + 2);
    if (aSeparator == std::string::npos || aSeparator >= anEnd)
      return false;
    // The bar and the diagonal stand at heights of the line's own frame.
    const double anUpperY = -myM;
    const double aStart = myX;
    double anUpperX = myX;
    DxfData_TextBox aBox;
    for (size_t aPos = myPos + 2; aPos < aSeparator;)
    {
      const TopoDS_Shape aShape = DxfData_TranslateMText::ProcessSymbol(myFonts, myText, aPos, myStyle, myM, anUpperX, aBox);
      if (!aShape.IsNull())
        addToLine(aShape, aBox);
    }
    const char aKind = myText[aSeparator];
    size_t aLower = aSeparator + 1;
    if (aKind == '^' && aLower < anEnd)
      ++aLower;
    if (aKind == '#')
    {
      myX = anUpperX;
      const TopoDS_Shape aLine = segment(anUpperX - 0.3 * myM, anUpperY - 0.6 * myM, anUpperX + 0.5 * myM, anUpperY + myM);
      if (!aLine.IsNull())
      {
        DxfData_TextBox aLineBox;
        aLineBox.Add(anUpperX + 0.5 * myM, anUpperY + myM, anUpperX - 0.3 * myM, anUpperY - 0.6 * myM);
        addToLine(aLine, aLineBox);
      }
    }
    for (size_t aPos = aLower; aPos < anEnd;)
    {
      const TopoDS_Shape aShape = DxfData_TranslateMText::ProcessSymbol(myFonts, myText, aPos, myStyle, myM, myX, aBox);
      if (!aShape.IsNull())
        addToLine(aShape, aBox);
    }
    if (aKind == '/')
    {
      const double aBarY = anUpperY + 0.2 * myM;
      const TopoDS_Shape aBar = segment(aStart, aBarY, std::max(myX, anUpperX), aBarY);
      if (!aBar.IsNull())
      {
        DxfData_TextBox aBarBox;
        aBarBox.Add(aStart, aBarY, std::max(myX, anUpperX), aBarY);
        addToLine(aBar, aBarBox);
      }
    }
    myPos = anEnd;
    return true;
  }

  bool MTextParser::readFont()
  {
    const size_t anEnd = myText.find(';', myPos + 1);
    if (anEnd == std::string::npos)
      return false;
    const size_t aNameEnd = myText.find_first_of(".;|", myPos + 2);
    if (aNameEnd <= myPos + 2)
      return false; // no name: read as text
    const TCollection_AsciiString aName(myText.substr(myPos + 2, aNameEnd - myPos - 2).c_str());
    myStyle.PrimaryFont = aName;
    myStyle.BigFont.Clear();
    const double aHeight = myFrame.RecordHeight;
    const quorvane::handle<Font_BRepFont> aFont = myFonts.Find(aName, Font_FontAspect_Regular, aHeight);
    const double aCap = aFont.IsNull() ? 0.0 : DxfData_FontCache::CapHeight(aFont);
    if (aCap > 0.0)
    {
      myStyle.S = aHeight * aHeight / aCap;
      const double anAscender = DxfData_FontCache::Ascender(aFont);
      myStyle.H = myFrame.IsLeaderText && anAscender > 0.0 ? aHeight * aHeight / anAscender : myStyle.S;
    }
    for (const char anOption : { 'b', 'i' })
    {
      const std::string aKey = std::string("|") + anOption;
      const size_t anAt = myText.find(aKey, myPos);
      if (anAt == std::string::npos || anAt + 2 >= anEnd)
        continue;
      const char aValue = myText[anAt + 2];
      bool& aFlag = anOption == 'b' ? myStyle.Bold : myStyle.Italic;
      if (aValue == '0' || aValue == '1')
        aFlag = aValue == '1';
    }
    myStyle.F = 1.0;
    myPos = anEnd;
    return true;
  }

  bool MTextParser::readUnicode()
  {
    if (myPos + 2 >= myText.size() || myText[myPos + 2] != '+')
      return false;
    const int aCode = hexOf(myText, myPos + 3, 4);
    if (aCode <= 0)
      return false;
    DxfData_MTextStyle aStyle = myStyle;
    aStyle.BigFont.Clear();
    aStyle.S = myFrame.Style.S;
    aStyle.F = myFrame.Style.F;
    DxfData_TextBox aBox;
    const TopoDS_Shape aShape = DxfData_TranslateMText::DrawSymbol(myFonts, char32_t(aCode), aStyle, myM, myX, aBox);
    if (aShape.IsNull())
      return false;
    TopoDS_Builder().Add(myWord, aShape);
    myWordBox.Add(aBox);
    myHasWordShapes = true;
    myIsWordPending = true;
    myIsDrawn = true;
    myPos += 6;
    return true;
  }
}

TopoDS_Shape DxfData_TranslateMText::ParseAndDraw(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                  const quorvane::handle<DxfSection_Object>& theRecord,
                                                  const std::string& theText, const DxfData_MTextFrame& theFrame,
                                                  double& theLineMinimum)
{
  if (theText.empty())
    return TopoDS_Shape();
  return MTextParser(theContext, theRecord, theText, theFrame, theLineMinimum).Run();
}

quorvane::handle<TColStd_HSequenceOfTransient> DxfData_TranslateMText::MakeGeometry(
  const quorvane::handle<DxfData_TransferContext>& theContext, const quorvane::handle<DxfSection_Object>&, double&, gp_Dir&)
{
  theContext->StatusWord = 0;
  return quorvane::handle<TColStd_HSequenceOfTransient>();
}

TopoDS_Shape DxfData_TranslateMText::MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                                               const quorvane::handle<DxfSection_Object>& theRecord)
{
  TopoDS_Shape aResult;
  theContext->StatusWord = 0;
  if (Interface_Static::IVal("read.dxf.textentities") == 0 || theContext->HasTranslated(theRecord, aResult))
    return aResult;
  const quorvane::handle<DxfEnt_MText> aText = quorvane::handle<DxfEnt_MText>::DownCast(theRecord);
  if (aText.IsNull())
    return aResult;

  DxfData_MTextFrame aFrame;
  const quorvane::handle<DxfSection_Model> aModel = theContext->Model();
  quorvane::handle<DxfSection_Style> aStyle;
  if (!aModel.IsNull() && !aText->Style.IsNull())
    aStyle = aModel->FindStyleUsingMap(aText->Style->String());
  bool isSubstitute = false;
  aFrame.Style = StyleFonts(theContext, aStyle, isSubstitute);

  // Laid out at the height in model units: the placement is then rigid.
  const double aScale = theContext->UnitScale;
  const double aHeight = aText->Height * aScale;
  DxfData_FontCache& aFonts = *theContext->Fonts;
  const quorvane::handle<Font_BRepFont> aProbe = aFonts.Find(aFrame.Style.PrimaryFont, Font_FontAspect_Regular, aHeight);
  if (aProbe.IsNull())
    return aResult;
  const double aCap = DxfData_FontCache::CapHeight(aProbe);
  aFrame.Style.S = aCap > 0.0 ? aHeight * aHeight / aCap : aHeight;
  const double aSpan = DxfData_FontCache::Ascender(aProbe) + std::abs(DxfData_FontCache::Descender(aProbe));
  aFrame.Style.H = aSpan > 0.0 ? aHeight * aHeight / aSpan : aHeight;
  if (!aFrame.Style.BigFont.IsEmpty())
  {
    const quorvane::handle<Font_BRepFont> aBig = aFonts.Find(aFrame.Style.BigFont, Font_FontAspect_Regular, aHeight);
    const double aBigCap = aBig.IsNull() ? 0.0 : DxfData_FontCache::CapHeight(aBig);
    if (aBigCap > 0.0)
      aFrame.Style.H = (isSubstitute ? 0.8 : 1.0) * aHeight * aHeight / aBigCap;
  }
  aFrame.RecordHeight = aHeight;
  aFrame.RectWidth = aText->RectWidth * aScale;
  aFrame.AttachPoint = aText->AttachPoint;
  aFrame.LineSpacingFactor = aText->LineSpacingFactor;

  TCollection_AsciiString aString;
  if (!aText->ExtText.IsNull())
    for (const quorvane::handle<TCollection_HAsciiString>& aChunk : *aText->ExtText)
      if (!aChunk.IsNull())
        aString += aChunk->String();
  if (!aText->Text.IsNull())
    aString += aText->Text->String();
  aString = DxfData::TextToUtf8(aString, theContext->DxfVersion, theContext->CodePageName);
  double aLineMinimum = -aFrame.Style.H;
  aResult = ParseAndDraw(theContext, theRecord, std::string(aString.ToCString(), size_t(aString.Length())), aFrame, aLineMinimum);
  if (aResult.IsNull())
  {
    theContext->AddStatus(ShapeExtend_FAIL1);
    theContext->AddFail(theRecord, "Could not create shapes from text");
    return aResult;
  }

  aResult = aResult.Moved(TopLoc_Location(
    TextFrame(theContext, theRecord, aText->Position * aScale, aText->ExtrusionDir, aText->XAxis, aText->Angle)));
  theContext->AddStatus(ShapeExtend_DONE1);
  theContext->SetTransferResult(theRecord, aResult);
  return aResult;
}

gp_Trsf DxfData_TranslateMText::TextFrame(const quorvane::handle<DxfData_TransferContext>& theContext,
                                          const quorvane::handle<DxfSection_Object>& theRecord, const gp_XYZ& theOrigin,
                                          const gp_XYZ& theNormal, const gp_XYZ& theXAxis, const double theDegrees)
{
  const gp_XYZ aDirection = std::abs(theDegrees) > 1e-7 && std::isfinite(theDegrees)
                              ? gp_XYZ(std::cos(theDegrees * THE_DEGREE), std::sin(theDegrees * THE_DEGREE), 0.0)
                              : theXAxis;
  const gp_Dir aNormal = ExtrusionOf(theContext, theRecord, theNormal);
  // The reading direction made perpendicular to the normal; one along the
  // normal, or none, gives way to the axis of the entity system.
  gp_XYZ anX = aDirection - aNormal.XYZ() * aDirection.Dot(aNormal.XYZ());
  if (!(anX.Modulus() > 1e-12) || !std::isfinite(anX.Modulus()))
  {
    if (aDirection.Modulus() > 0.0)
      theContext->AddWarning(theRecord, "Text direction along the normal of the text: the plane's own X axis is used");
    anX = DxfData::ECSToWCS(aNormal).VectorialPart().Column(1);
  }
  const gp_Dir aX(anX);
  const gp_Dir aY = aNormal.Crossed(aX);
  gp_Trsf aFrame;
  aFrame.SetValues(aX.X(), aY.X(), aNormal.X(), theOrigin.X(), aX.Y(), aY.Y(), aNormal.Y(), theOrigin.Y(), aX.Z(), aY.Z(),
                   aNormal.Z(), theOrigin.Z());
  return aFrame;
}

DxfData_MTextStyle DxfData_TranslateMText::StyleFonts(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                      const quorvane::handle<DxfSection_Style>& theStyle, bool& theIsSubstitute)
{
  DxfData_MTextStyle aStyle;
  aStyle.PrimaryFont = DxfData_TranslateText::PrimaryFontName(theStyle);
  aStyle.BigFont = DxfData_TranslateText::BigFontName(theStyle, theContext->FontName->String(), theIsSubstitute);
  if (!theStyle.IsNull() && theStyle->WidthFactor > 0.0 && std::isfinite(theStyle->WidthFactor))
    aStyle.F = theStyle->WidthFactor;
  return aStyle;
}
