#ifndef XtData_Field_HeaderFile
#define XtData_Field_HeaderFile

#include "XtData_BoxStruct.h"
#include "XtFile_SchemaData.h"

#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfCharacter.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfXY.hxx>
#include <TColgp_HArray1OfXYZ.hxx>

#include <iosfwd>

class XtData_HArray1OfObject;
class XtData_Object;
class XtData_Reader;
class XtData_Writer;

//! One field of one node on its way between the stream and the entity
//! member that keeps it. An entity's SetField points the field at the
//! member (the Set overloads); a field without storage reads its values and
//! drops them.
class XtData_Field
{
public:
  //! An empty field, for reading (theIsOutput false) or for writing and
  //! dumping.
  explicit XtData_Field(bool theIsOutput = false);

  void Set(const quorvane::handle<XtData_Object>& theMember);
  void Set(const int& theMember);
  void Set(const bool& theMember);
  void Set(const char& theMember);
  void Set(const double& theMember);
  void Set(const gp_XY& theMember);
  void Set(const gp_XYZ& theMember);
  void Set(const XtData_BoxStruct& theMember);
  void Set(const quorvane::handle<XtData_HArray1OfObject>& theMember);
  void Set(const quorvane::handle<TColStd_HArray1OfInteger>& theMember);
  void Set(const quorvane::handle<TColStd_HArray1OfBoolean>& theMember);
  void Set(const quorvane::handle<TColStd_HArray1OfCharacter>& theMember);
  void Set(const quorvane::handle<TColStd_HArray1OfReal>& theMember);
  void Set(const quorvane::handle<TColgp_HArray1OfXY>& theMember);
  void Set(const quorvane::handle<TColgp_HArray1OfXYZ>& theMember);

  //! Back to no storage (kind 0, count 0).
  void Clear();

  bool IsOutput() const { return myIsOutput; }
  int Kind() const { return myKind; }
  int Count() const { return myCount; }

  //! Reads theField.ElementCount values of theField's letter, storing those
  //! that fit the bound member. Arrays are made once at that size.
  bool Read(XtData_Reader& theReader, const QRV_PARASOLID_FIELD& theField);

  //! Writes theField.ElementCount values, filling what the member lacks.
  bool Write(XtData_Writer& theWriter, const QRV_PARASOLID_FIELD& theField) const;

  //! Writes the stored values, each after one blank.
  bool Dump(std::ostream& theStream) const;

  //! Sets every entity reference the field (in output mode) points at to
  //! null.
  void ReleasePointers();

private:
  template <class TheArray>
  void setArray(const quorvane::handle<TheArray>& theMember, int theReadKind, int theOutputKind);
  bool makeArray(XtData_Reader& theReader, int theCount);
  bool readValue(XtData_Reader& theReader, char theLetter, int theStored);
  bool writeValue(XtData_Writer& theWriter, char theLetter, int theStored) const;

private:
  bool myIsOutput;
  int myKind;
  int myCount;
  void* myStorage;
};

#endif
