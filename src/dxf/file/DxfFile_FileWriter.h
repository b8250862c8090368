#ifndef DxfFile_FileWriter_HeaderFile
#define DxfFile_FileWriter_HeaderFile

#include "DxfFile_ObjectRegistrator.h"

#include <TCollection_HAsciiString.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <ostream>
#include <unordered_map>

class DxfSection_Model;
class DxfSection_Object;

//! Writes groups in the ASCII DXF layout that DxfFile_FileReader reads back,
//! and whole records through the record registry. It carries the file
//! version (from the model's $ACADVER) against which the tools decide which
//! groups a version gets. Problems are messages on the record being written
//! or on the model's global check.
class DxfFile_FileWriter : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfFile_FileWriter, Standard_Transient)
public:
  explicit DxfFile_FileWriter(const quorvane::handle<DxfSection_Model>& theModel);

  //! -1 writes an empty value line (the absent integer).
  void WriteInteger(std::ostream& theStream, const int theCode, const int theValue);
  void WriteBoolean(std::ostream& theStream, const int theCode, const bool theValue);
  //! Upper-case hexadecimal; -1 writes an empty value line.
  void WriteHex(std::ostream& theStream, const int theCode, const int theValue);
  //! -1e100 writes an empty value line (the absent real); a value that is
  //! not finite is written as 0.0 with a fail.
  void WriteReal(std::ostream& theStream, const int theCode, const double theValue);
  void WriteXYZ(std::ostream& theStream, const int theCode, const gp_XYZ& thePoint);
  //! The groups that a record leaves out at their default value.
  void WriteRealUnless(std::ostream& theStream, const int theCode, const double theValue, const double theDefault);
  void WriteIntegerUnless(std::ostream& theStream, const int theCode, const int theValue, const int theDefault);
  //! An extrusion direction other than (0, 0, 1) within 1e-10.
  void WriteExtrusion(std::ostream& theStream, const int theCode, const gp_XYZ& theDirection);
  void WriteXY(std::ostream& theStream, const int theCode, const gp_XY& thePoint);
  void WriteString(std::ostream& theStream, const int theCode, const char* theText);
  void WriteString(std::ostream& theStream, const int theCode, const quorvane::handle<TCollection_HAsciiString>& theText);
  //! The record's group 0 and its groups; nothing for a class without tool.
  void WriteObject(std::ostream& theStream, const quorvane::handle<DxfSection_Object>& theRecord);
  //! ACIS text as coded groups: every line, cut so that no coded value is
  //! longer than THE_MAX_SAT_VALUE; the pieces before the last of a line are
  //! groups 3, the last a group 1 (theCode is not used for the groups).
  void WriteSatData(std::ostream& theStream, const int theCode, const quorvane::handle<TCollection_HAsciiString>& theText);
  static constexpr int THE_MAX_SAT_VALUE = 255;

  void SendFail(const char* theText) const { send(theText, true); }
  void SendWarning(const char* theText) const { send(theText, false); }

  //! The text of a real as written: the fixed-point form with 20 decimals
  //! and its trailing zeros cut, when it reads back to the same value;
  //! else the shortest text that does. theText holds THE_REAL_TEXT_SIZE bytes.
  static constexpr size_t THE_REAL_TEXT_SIZE = 320;
  static void FormatReal(const double theValue, char* theText, const size_t theSize);

  const quorvane::handle<DxfSection_Model>& Model() const { return myModel; }
  const quorvane::handle<Standard_Transient>& Object() const { return myObject; }
  void SetObject(const quorvane::handle<Standard_Transient>& theObject) { myObject = theObject; }
  bool IsOK() const { return myIsOK; }
  int FileVersion() const { return myFileVersion; }

private:
  void send(const char* theText, bool theIsFail) const;
  void writeText(std::ostream& theStream, const int theCode, const char* theText, const size_t theLength);

private:
  quorvane::handle<DxfSection_Model> myModel;
  quorvane::handle<Standard_Transient> myObject;
  bool myIsOK;
  int myFileVersion = 1015;
  //! The registrators found so far, by record class: one name look-up per
  //! class and file rather than per record.
  std::unordered_map<const Standard_Type*, quorvane::handle<DxfFile_ObjectRegistrator>> myTools;
};

//! Makes a record the writer's current record for the life of the sentry.
class DxfFile_WriterSentry
{
public:
  DxfFile_WriterSentry(const quorvane::handle<DxfFile_FileWriter>& theWriter,
                       const quorvane::handle<Standard_Transient>& theRecord)
  : myWriter(theWriter), myKept(theWriter->Object())
  {
    myWriter->SetObject(theRecord);
  }
  ~DxfFile_WriterSentry() { myWriter->SetObject(myKept); }

  DxfFile_WriterSentry(const DxfFile_WriterSentry&) = delete;
  DxfFile_WriterSentry& operator=(const DxfFile_WriterSentry&) = delete;

private:
  const quorvane::handle<DxfFile_FileWriter>& myWriter;
  quorvane::handle<Standard_Transient> myKept;
};

#endif
