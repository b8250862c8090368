#ifndef XtData_Writer_HeaderFile
#define XtData_Writer_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <Standard_Transient.hxx>

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <ostream>

//! Writes the values of an XT node stream in text form (the binary form is
//! refused: every write fails). Characters that the reader decodes as
//! escapes are escaped, and reals are written in the shortest digits that
//! read back to the same double.
class XtData_Writer
{
public:
  XtData_Writer(std::ostream& theStream, int theFormat);

  bool Write(const int& theValue);
  bool Write(const bool& theValue);
  bool Write(const char& theValue);
  bool Write(const double& theValue);
  bool Write(const gp_XY& theValue);
  bool Write(const gp_XYZ& theValue);
  bool Write(const gp_XYZ& theFirst, const gp_XYZ& theSecond);
  //! Raw text, for the front of the stream.
  bool WriteText(const char* theText);

  //! The index of theEntity in the file: its position in the table of
  //! written entities, where it is entered when new.
  int GetPointer(const quorvane::handle<Standard_Transient>& theEntity);

  //! The entities entered so far, in index order.
  const NCollection_IndexedMap<quorvane::handle<Standard_Transient>>& Entities() const { return myEntities; }

private:
  bool isText() const { return (myFormat & 1) == 0 && myStream->good(); }

private:
  std::ostream* myStream;
  int myFormat;
  NCollection_IndexedMap<quorvane::handle<Standard_Transient>> myEntities;
};

#endif
