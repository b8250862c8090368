#ifndef Font_TextFormatter_HeaderFile
#define Font_TextFormatter_HeaderFile

#include <Font_FTFont.hxx>
#include <Graphic3d_Vec4.hxx>
#include <NCollection_Vector.hxx>

//! Lays out a text: one pen position per character, lines broken at line
//! feeds (and at the wrapping width when one is set), tabs to the next
//! multiple of four spaces, each line aligned horizontally and the block
//! vertically around the anchor (0, 0), y up, in the font's pixels.
//!
//! Usage: SetupAlignment, Append (several times, each part with its font),
//! Format, then read the positions and the result size. Malformed UTF-8
//! has already become U+FFFD in the string and is laid out like any
//! character.
class Font_TextFormatter : public Standard_Transient
{
  QRV_DEFINE_RTTI(Font_TextFormatter, Standard_Transient)
public:
  //! Walks the characters of a formatted text.
  class Iterator
  {
  public:
    enum IterationFilter : int
    {
      IterationFilter_None = 0,
      IterationFilter_ExcludeInvisible = 1 //!< skip spaces, tabs and line feeds
    };

    Iterator(const Font_TextFormatter& theFormatter, IterationFilter theFilter = IterationFilter_None);

    bool More() const { return mySymbolPosition >= 0; }
    void Next();

    Standard_Utf32Char Symbol() const { return mySymbolChar; }
    Standard_Utf32Char SymbolNext() const { return mySymbolNext; }
    //! Index of the character, for BottomLeft and GlyphBoundingBox.
    Standard_Integer SymbolPosition() const { return mySymbolPosition; }

  private:
    void readNext();
    bool isFiltered() const;

  private:
    IterationFilter myFilter;
    NCollection_Utf8Iter myIter;
    Standard_Integer mySymbolPosition;
    Standard_Utf32Char mySymbolChar;
    Standard_Utf32Char mySymbolNext;
  };

  Font_TextFormatter();

  void SetupAlignment(Graphic3d_HorizontalTextAlignment theAlignX, Graphic3d_VerticalTextAlignment theAlignY);
  Graphic3d_HorizontalTextAlignment HorizontalTextAlignment() const { return myAlignX; }
  Graphic3d_VerticalTextAlignment VerticalTextAlignment() const { return myAlignY; }

  //! Forgets the text; the alignment and wrapping stay.
  void Reset();

  //! Adds text laid out with a font (advances, kerning and line spacing of that font).
  void Append(const NCollection_Utf8String& theString, Font_FTFont& theFont);

  //! Aligns the lines and the block; the positions are final afterwards.
  void Format();

  //! The text appended.
  const NCollection_Utf8String& String() const { return myString; }
  //! Number of characters laid out.
  Standard_Integer SymbolsNumber() const { return myCorners.Length(); }
  //! Pen position (the glyph origin on the baseline) of a character.
  const Graphic3d_Vec2& BottomLeft(Standard_Integer theIndex) const { return myCorners.Value(theIndex); }
  //! Box of a character's advance cell: its pen position, advance and the line's height. False for a bad index.
  bool GlyphBoundingBox(Standard_Integer theIndex, Font_Rect& theBndBox) const;

  //! Break lines longer than theWidth pixels (0: never).
  void SetWrapping(float theWidth) { myWrappingWidth = theWidth; }
  bool HasWrapping() const { return myWrappingWidth > 0.0f; }
  float Wrapping() const { return myWrappingWidth; }
  //! Break at spaces rather than inside words when wrapping.
  void SetWordWrapping(bool theIsWordWrapping) { myIsWordWrapping = theIsWordWrapping; }
  bool WordWrapping() const { return myIsWordWrapping; }

  //! Width of the widest line and height of the block.
  float ResultWidth() const { return myBndWidth; }
  float ResultHeight() const;
  //! Box of the formatted block around the anchor: the cells of its lines,
  //! widened where glyphs overhang them.
  void BndBox(Font_Rect& theBndBox) const;

  //! Number of lines after formatting.
  Standard_Integer LinesNumber() const { return myLinesNb; }
  //! Line spacing of the fonts used (the largest).
  float LineSpacing() const { return myLineSpacing; }
  //! Ascender of the first font used.
  float Ascender() const { return myAscender; }
  //! Width of a line (0 for a bad index).
  float LineWidth(Standard_Integer theIndex) const;

  static bool IsLFSymbol(Standard_Utf32Char theSymbol) { return theSymbol == '\n'; }
  static bool IsSeparatorSymbol(Standard_Utf32Char theSymbol)
  {
    return theSymbol == '\x0A' || theSymbol == ' ' || theSymbol == '\x09';
  }

  //! At most this many characters are laid out; the rest of a longer text is cut (one message).
  static constexpr Standard_Integer THE_MAX_SYMBOLS = 1 << 20;
  //! Whether appended text was cut at THE_MAX_SYMBOLS.
  bool IsCut() const { return myIsCut; }

protected:
  //! Moves the characters of a finished line by its alignment: the line
  //! ends at character theLastRect and is theMaxLineWidth wide.
  void newLine(Standard_Integer theLastRect, float theMaxLineWidth);
  //! Forgets the results of Format.
  void clearLayout();

protected:
  Graphic3d_HorizontalTextAlignment myAlignX;
  Graphic3d_VerticalTextAlignment myAlignY;
  Standard_Integer myTabSize;
  float myWrappingWidth;
  bool myIsWordWrapping;

  NCollection_Utf8String myString;
  NCollection_Vector<Graphic3d_Vec2> myCorners;    //!< pen position of each character
  NCollection_Vector<Standard_Utf32Char> myCodes;  //!< each character
  NCollection_Vector<float> myAdvances;            //!< kerned advance (tab stop width for tabs) as appended
  NCollection_Vector<float> myWidths;              //!< advance after layout (tabs resolved)
  NCollection_Vector<Graphic3d_Vec4> myInks;       //!< extent of each glyph from its pen: left, right, bottom, top (0 when invisible)
  NCollection_Vector<Standard_Integer> myNewLines; //!< index of the first character of each line after the first
  NCollection_Vector<float> myLineWidths;          //!< width of each line
  NCollection_Vector<float> myLineOffsets;         //!< x of each aligned line's start
  float myLineSpacing;
  float myAscender;
  float myDescender;
  bool myHasFont;
  bool myIsFormatted;
  bool myIsCut;

  Standard_Integer myLinesNb;
  Standard_Integer myRectLineStart; //!< first character of the line being finished
  float myBndTop;
  float myBndWidth;
  float myInkLeft;   //!< leftmost ink of the formatted text
  float myInkRight;  //!< rightmost ink of the formatted text
  float myInkBottom; //!< lowest ink of the formatted text
  float myInkTop;    //!< highest ink of the formatted text
  Graphic3d_Vec2 myMoveVec;         //!< shift of the block for the vertical alignment
};

#endif
