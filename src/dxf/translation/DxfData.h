#ifndef DxfData_HeaderFile
#define DxfData_HeaderFile

#include <TCollection_HAsciiString.hxx>
#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

class DxfData_TransferContext;
class DxfEnt_Insert;
class DxfSection_Block;
class TopLoc_Location;

//! Code page of a drawing's 8-bit text: 0 none, 3 GBK, 5 Big5.
enum DxfData_CodePage
{
  DxfData_CodePage_None = 0,
  DxfData_CodePage_GBK = 3,
  DxfData_CodePage_Big5 = 5
};

//! Entity coordinate systems (the arbitrary axis algorithm of DXF) and
//! text code pages of drawings.
class DxfData
{
public:
  //! Converts theP from the entity system of theN to world coordinates in
  //! place; the matrix has the system's X, Y and Z axes as columns.
  static gp_Mat ECSToWCS(const gp_Dir& theN, gp_Pnt& theP);
  //! The placement of a planar object at theP (entity system of theN),
  //! turned by theAngle (radians) about the entity Z axis.
  static gp_Trsf ECSToWCS(const gp_Dir& theN, const gp_Pnt& theP, const double theAngle);
  //! The pure rotation of the entity system of theN.
  static gp_Trsf ECSToWCS(const gp_Dir& theN);
  //! Converts theP from world coordinates into the entity system of theN;
  //! returns the system's matrix (not its inverse).
  static gp_Mat WCSToECS(const gp_Dir& theN, gp_Pnt& theP);

  //! A new empty block named "BLK" and the number of blocks made so far
  //! in theContext plus one.
  static quorvane::handle<DxfSection_Block> MakeBlock(const quorvane::handle<DxfData_TransferContext>& theContext);
  //! A new INSERT of theBlock placed by theLocation (a rigid motion times
  //! one uniform scale; mirrored frames get a negative X scale).
  static quorvane::handle<DxfEnt_Insert> MakeInsert(const quorvane::handle<DxfSection_Block>& theBlock,
                                                    const TopLoc_Location& theLocation);

  //! theText as UTF-8 for the GBK and Big5 pages; theText itself otherwise
  //! and when the bytes do not decode.
  static quorvane::handle<TCollection_HAsciiString> TextToUnicode(const DxfData_CodePage thePage,
                                                                  const quorvane::handle<TCollection_HAsciiString>& theText);

  //! A name of a drawing as text: "\U+XXXX" escapes decoded, the other bytes
  //! taken from theCodePageName ($DWGCODEPAGE, "ANSI_1252" when empty) before
  //! version 1021 and as UTF-8 from it on.
  //! theText as a name of a drawing of theDxfVersion: the characters other
  //! readers refuse in names (/ : ; < > \ " ? * | = ` and control
  //! characters) as "_", at most 128 characters, UTF-8 from version 1021,
  //! before it ANSI_1252 with the format's "\U+XXXX" escape for the
  //! characters beyond it.
  static TCollection_AsciiString TextToName(const TCollection_ExtendedString& theText, const int theDxfVersion);

  static TCollection_ExtendedString NameToText(const TCollection_AsciiString& theName, const int theDxfVersion,
                                               const TCollection_AsciiString& theCodePageName);

  //! A text of a record as UTF-8: the bytes are taken from theCodePageName
  //! ($DWGCODEPAGE, "ANSI_1252" when empty) before version 1021 and kept
  //! as they are from it on. Escapes are left for the text's own parser.
  static TCollection_AsciiString TextToUtf8(const TCollection_AsciiString& theText, const int theDxfVersion,
                                            const TCollection_AsciiString& theCodePageName);

  //! The code point of the UTF-8 character at thePos (0-based) of theText,
  //! thePos moved past it. A sequence that is invalid, cut by theLength,
  //! overlong, a surrogate or beyond U+10FFFF is one U+FFFD covering its
  //! lead byte and the continuation bytes that follow it.
  static char32_t NextCodePoint(const char* theText, const int theLength, int& thePos);
};

#endif
