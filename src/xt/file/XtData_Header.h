#ifndef XtData_Header_HeaderFile
#define XtData_Header_HeaderFile

#include <Message_Messenger.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>

#include <istream>
#include <ostream>

class XtData_Reader;

//! The front of an XT transmit file: the optional text header (key=value
//! pairs between PART1 and END_OF_HEADER), the format mark, the
//! modeller-version record, the schema key and the user-field size.
class XtData_Header : public Standard_Transient
{
  QRV_DEFINE_RTTI(XtData_Header, Standard_Transient)
public:
  XtData_Header();

  //! Reads up to the first byte of the node stream and leaves theStream
  //! there. True when the schema key was understood. A header segment
  //! beginning with "=" or a key that does not split raises the kernel's
  //! out-of-range failure.
  bool Read(std::istream& theStream);

  //! The same through the reader the node stream is then read with; its
  //! format is set from the mark.
  bool Read(XtData_Reader& theReader);

  //! Stores one header pair; keys are matched as substrings.
  void AddHeaderEntity(const TCollection_AsciiString& theKey, const TCollection_AsciiString& theValue);

  //! Writes a text header, the mark "T" and the two records.
  bool Write(std::ostream& theStream) const;

  //! Sends a readable listing with info gravity.
  void Dump(const quorvane::handle<Message_Messenger>& theMessenger) const;

  const TCollection_AsciiString& MachineMake() const { return myMachine; }
  const TCollection_AsciiString& MachineModel() const { return myMachineModel; }
  const TCollection_AsciiString& MachineId() const { return myMachineId; }
  const TCollection_AsciiString& OperatingSystem() const { return myOS; }
  const TCollection_AsciiString& OperatingSystemRelease() const { return myOSRelease; }
  const TCollection_AsciiString& Frustrum() const { return myFrustrum; }
  const TCollection_AsciiString& Application() const { return myApplication; }
  const TCollection_AsciiString& Site() const { return mySite; }
  const TCollection_AsciiString& User() const { return myUser; }
  const TCollection_AsciiString& Guise() const { return myGuise; }
  const TCollection_AsciiString& Key() const { return myKey; }
  const TCollection_AsciiString& File() const { return myFile; }
  const TCollection_AsciiString& Date() const { return myDate; }
  const TCollection_AsciiString& SchemaKeyText() const { return mySchemaKey; }
  int Format() const { return myFormat; }
  int ModellerVersion() const { return myVersion; }
  int SchemaNumber() const { return mySchema; }
  int BaseSchemaNumber() const { return myBaseSchema; }
  int UserFieldSize() const { return myUserFieldSize; }

  void SetFormat(int theFormat) { myFormat = theFormat; }
  void SetModellerVersion(int theVersion) { myVersion = theVersion; }
  void SetSchemaNumber(int theNumber) { mySchema = theNumber; }
  void SetBaseSchemaNumber(int theNumber) { myBaseSchema = theNumber; }
  void SetUserFieldSize(int theSize) { myUserFieldSize = theSize; }

private:
  bool readTextHeader(XtData_Reader& theReader);
  bool readFormatMark(XtData_Reader& theReader, int theChar, int& theLengthWidth, bool& theToDetect);
  bool readSchemaKey(XtData_Reader& theReader, const TCollection_AsciiString& theVersionRecord,
                     TCollection_AsciiString& theKey, bool& theHasSize);
  bool splitSchemaKey(const TCollection_AsciiString& theKey);
  bool readUserFieldSize(XtData_Reader& theReader);

private:
  TCollection_AsciiString myMachine;
  TCollection_AsciiString myMachineModel;
  TCollection_AsciiString myMachineId;
  TCollection_AsciiString myOS;
  TCollection_AsciiString myOSRelease;
  TCollection_AsciiString myFrustrum;
  TCollection_AsciiString myApplication;
  TCollection_AsciiString mySite;
  TCollection_AsciiString myUser;
  TCollection_AsciiString myGuise;
  TCollection_AsciiString myKey;
  TCollection_AsciiString myFile;
  TCollection_AsciiString myDate;
  TCollection_AsciiString mySchemaKey;
  int myFormat;
  int myVersion;
  int mySchema;
  int myBaseSchema;
  int myUserFieldSize;
};

#endif
