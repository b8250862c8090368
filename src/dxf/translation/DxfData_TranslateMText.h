#ifndef DxfData_TranslateMText_HeaderFile
#define DxfData_TranslateMText_HeaderFile

#include "DxfData_TranslateText.h"

#include <string>

class DxfEnt_MText;

//! The drawing attributes of one character of paragraph text.
struct DxfData_MTextStyle
{
  TCollection_AsciiString PrimaryFont;
  TCollection_AsciiString BigFont; //!< empty: characters from 128 up take the primary font
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Overline = false;
  bool StrikeThrough = false;
  double W = 1.0; //!< width scale of outlines and advances
  double H = 1.0; //!< size of characters from 128 up and of the tracking gap
  double S = 1.0; //!< size of characters below 128
  double F = 1.0; //!< width factor of the font
  double Q = 0.0; //!< obliquing angle, degrees
  double T = 1.0; //!< tracking
};

//! What a paragraph layout starts from.
struct DxfData_MTextFrame
{
  DxfData_MTextStyle Style;   //!< fonts, H and S as "}" restores them
  double RecordHeight = 1.0;  //!< the text's nominal height: font changes size to it
  double RectWidth = 0.0;     //!< lines wrap beyond it when positive
  int AttachPoint = 0;        //!< 1 to 9: top, middle, bottom rows of left, centre, right
  double LineSpacingFactor = 1.0;
  bool IsLeaderText = false;  //!< the reduced layout of multileader texts
};

//! MTEXT records as the planar faces of their glyphs: words, lines and
//! paragraphs under the control of the inline format codes, placed in the
//! record's plane. Multileaders lay their texts out with the same parser.
class DxfData_TranslateMText : public DxfData_TranslateObject
{
  QRV_DEFINE_RTTI(DxfData_TranslateMText, DxfData_TranslateObject)
public:
  //! Text has no geometry form: a null list.
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(const quorvane::handle<DxfData_TransferContext>& theContext,
                                                              const quorvane::handle<DxfSection_Object>& theRecord,
                                                              double& theThickness, gp_Dir& theExtrusion) override;
  //! With text entities on, the glyph faces of the text bound to the record;
  //! null and unbound when off, when no font loads or nothing is drawn.
  TopoDS_Shape MakeShape(const quorvane::handle<DxfData_TransferContext>& theContext,
                         const quorvane::handle<DxfSection_Object>& theRecord) override;

  //! The text laid out in its own frame (X along the lines, Y up; the top
  //! of the first line at 0 for top attachments), a compound of lines;
  //! null when nothing is drawn. theLineMinimum is minus the largest line
  //! spacing of the fonts used, lowered as they are. Warnings go on theRecord.
  static TopoDS_Shape ParseAndDraw(const quorvane::handle<DxfData_TransferContext>& theContext,
                                   const quorvane::handle<DxfSection_Object>& theRecord, const std::string& theText,
                                   const DxfData_MTextFrame& theFrame, double& theLineMinimum);

  //! One character in theStyle at the cursor theX, which it advances; its
  //! box goes into theBox. Null for control characters, fonts that do not
  //! load and glyphs without outline (the cursor stays).
  static TopoDS_Shape DrawSymbol(DxfData_FontCache& theFonts, const char32_t theChar, const DxfData_MTextStyle& theStyle,
                                 double& theLineMinimum, double& theX, DxfData_TextBox& theBox);
  //! Decodes the character at thePos ("%%d", "%%p", "%%c" included), moves
  //! thePos past it and draws it.
  static TopoDS_Shape ProcessSymbol(DxfData_FontCache& theFonts, const std::string& theText, size_t& thePos,
                                    const DxfData_MTextStyle& theStyle, double& theLineMinimum, double& theX,
                                    DxfData_TextBox& theBox);
  //! The value of the code whose backslash is at thePos, up to ";"; "x"
  //! makes it relative to theValue. False, nothing changed, when there is
  //! no ";", nothing before it or no number; else thePos is on the ";".
  static bool ReadRealControlSymbol(const std::string& theText, size_t& thePos, double& theValue);
  static bool ReadIntegerControlSymbol(const std::string& theText, size_t& thePos, int& theValue);
  //! Adds one line advance theAdvance times theFactor to theY; twice the
  //! advance when a stack comes before the next paragraph and theFactor is at most 2.
  static void DoTextWrap(const std::string& theText, const double theAdvance, const double theFactor, const size_t thePos,
                         double& theY);
  //! The placement of a text's own frame at theOrigin in the plane of
  //! theNormal, X along theXAxis made perpendicular to it, or along the
  //! angle theDegrees from world X when that is not nearly 0.
  static gp_Trsf TextFrame(const quorvane::handle<DxfData_TransferContext>& theContext,
                           const quorvane::handle<DxfSection_Object>& theRecord, const gp_XYZ& theOrigin,
                           const gp_XYZ& theNormal, const gp_XYZ& theXAxis, const double theDegrees);
  //! The fonts and width factor of a text style (null: the defaults);
  //! theIsSubstitute tells whether the big font is a TrueType substitute.
  static DxfData_MTextStyle StyleFonts(const quorvane::handle<DxfData_TransferContext>& theContext,
                                       const quorvane::handle<DxfSection_Style>& theStyle, bool& theIsSubstitute);
  //! Moves a finished line to the left, centre or right of its attachment.
  static void PerformHAlligment(TopoDS_Shape& theLine, DxfData_TextBox& theBox, const int theAttachment);
};

#endif
