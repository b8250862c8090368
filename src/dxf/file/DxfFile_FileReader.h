#ifndef DxfFile_FileReader_HeaderFile
#define DxfFile_FileReader_HeaderFile

#include <Interface_InterfaceModel.hxx>
#include <TColStd_HArray1OfByte.hxx>
#include <TCollection_HAsciiString.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <istream>
#include <string>

class AcisData_AcisModel;
class DxfSection_Object;

//! Reads an ASCII DXF stream group by group (a code line, then a value
//! line), with one group of look-ahead that a tool can push back, and
//! converts the current value on demand. Every problem becomes a message on
//! the record being read (or on the model's global check); nothing throws.
class DxfFile_FileReader : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfFile_FileReader, Standard_Transient)
public:
  //! Records may hold one another (blocks, polylines, tables, sections)
  //! this deep; a record met deeper is kept whole, unread, with a fail.
  static constexpr int THE_MAX_NESTING = 64;

  explicit DxfFile_FileReader(const quorvane::handle<Interface_InterfaceModel>& theModel);

  //! Reads the next group, or only clears the push-back flag.
  void Next(std::istream& theStream);

  int ReadInteger(std::istream& theStream);
  bool ReadBoolean(std::istream& theStream);
  //! -1 for an empty value; 0 with a fail for a value that is not a handle.
  int ReadHex(std::istream& theStream);
  //! 0.0 with a fail for a value that is not a finite real.
  double ReadReal(std::istream& theStream);
  //! The point of the current group's code family (10/20/30, 11/21/31 ...),
  //! from up to three groups; the first group not used is pushed back.
  gp_XYZ ReadXYZ(std::istream& theStream);
  gp_XY ReadXY(std::istream& theStream);
  //! One whole record from its group 0, through the record registry; a type
  //! without a tool is kept as an unrecognized record. Null when the current
  //! group is not a group 0.
  quorvane::handle<DxfSection_Object> ReadObject(std::istream& theStream);
  //! A byte count (the current group) and the 310 groups holding the bytes;
  //! null when the data is missing or broken.
  quorvane::handle<TColStd_HArray1OfByte> ReadBinData(std::istream& theStream);
  //! The embedded ACIS data that starts at the current group 1: the run of
  //! groups 1 and 3 decoded into ACIS text and read into a new model. A
  //! group longer than THE_MAX_SAT_LINE ends the run and is left current.
  quorvane::handle<AcisData_AcisModel> ReadSatData(std::istream& theStream);
  static constexpr int THE_MAX_SAT_LINE = 509;

  //! Appends to theBytes the bytes of hexadecimal text theText (two digits a
  //! byte), stopping when theBytes holds theCount bytes.
  static void DecodeHex(const char* theText, const int theLength, std::string& theBytes, const int theCount);
  //! Whether the value is exactly theText.
  bool ValueIs(const char* theText) const;
  //! At a group 0 "ENDSEC" or "EOF" met inside a container whose end group
  //! is missing: warns with theWarning and pushes the group back, so that
  //! the container ends there and its section or file goes on; else false.
  bool EndsUnclosed(const char* theWarning);

  void SendFail(const char* theText) const { send(theText, true); }
  void SendWarning(const char* theText) const { send(theText, false); }

  void SetDelimiter(const char theDelimiter) { myDelimiter = theDelimiter; }
  char Delimiter() const { return myDelimiter; }

  const quorvane::handle<Interface_InterfaceModel>& Model() const { return myModel; }
  const quorvane::handle<Standard_Transient>& Object() const { return myObject; }
  void SetObject(const quorvane::handle<Standard_Transient>& theObject) { myObject = theObject; }
  bool More() const { return myMore; }
  int Code() const { return myCode; }
  const quorvane::handle<TCollection_HAsciiString>& Value() const { return myValue; }
  int LineNumber() const { return myLineNumber; }
  bool IsOK() const { return myIsOK; }
  //! The file's version as its "$ACADVER" has told it so far (1015 before).
  int FileVersion() const { return myFileVersion; }
  void SetFileVersion(const int theVersion) { myFileVersion = theVersion; }
  void PushBack() { myIsPushedBack = true; }

private:
  void send(const char* theText, bool theIsFail) const;
  bool readLine(std::istream& theStream);
  //! Reads up to theNbCoords coordinates of the current code's point family.
  void readPoint(std::istream& theStream, const int theNbCoords, double* theCoords);
  //! Converts the value to a real; false when it is not a finite real.
  bool realValue(double& theValue) const;

private:
  quorvane::handle<Interface_InterfaceModel> myModel;
  quorvane::handle<Standard_Transient> myObject;
  bool myMore = true;
  int myCode = -1;
  quorvane::handle<TCollection_HAsciiString> myValue;
  int myLineNumber = 0;
  bool myIsOK = true;
  int myFileVersion = 1015;
  bool myIsPushedBack = false;
  char myDelimiter = '\n';
  int myDepth = 0;     //!< records being read, one inside the other
  std::string myLine;  //!< the line just read
};

#endif
