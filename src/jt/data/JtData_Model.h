#ifndef JtData_Model_HeaderFile
#define JtData_Model_HeaderFile

#include "JtData_Object.h"

#include <Message_ProgressIndicator.hxx>

//! The model of one JT file: its name, the model of the file that refers to
//! it, its major version and byte order, and the GUID under which a writer
//! stores the segments it stands for.
class JtData_Model : public Standard_Transient
{
  QRV_DEFINE_RTTI(JtData_Model, Standard_Transient)
public:
  //! An empty model bound to no file.
  JtData_Model();

  //! A model of the file at theFileName; reads nothing. Runs the JT set-up
  //! on first use and takes the next counter GUID.
  JtData_Model(const TCollection_AsciiString& theFileName, const quorvane::handle<JtData_Model>& theParent);

  const TCollection_AsciiString& FileName() const { return myFileName; }
  const quorvane::handle<JtData_Model>& Parent() const { return myParent; }
  const Jt_GUID& GUID() const { return myGUID; }

  //! The file's major version (8, 9, 10); 8 in a new model (the written version).
  int MajorVersion() const { return myMajorVersion; }
  int MinorVersion() const { return myMinorVersion; }
  void SetVersion(int theMajor, int theMinor)
  {
    myMajorVersion = theMajor;
    myMinorVersion = theMinor;
  }

  //! True when the file's multi-byte values are little-endian.
  bool IsFileLE() const { return myIsFileLE; }
  void SetFileLE(bool theIsLE) { myIsFileLE = theIsLE; }

  //! 1 on a little-endian host, 0 otherwise.
  static const int IsLittleEndianHost;

  //! The shared end-of-elements marker that writers put after element lists.
  static const quorvane::handle<JtData_Object>& EOE();

  //! Writes theRoot's scene to the model's file; true on success.
  static bool Store(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtData_Object>& theRoot,
                    const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  TCollection_AsciiString myFileName;
  quorvane::handle<JtData_Model> myParent;
  Jt_GUID myGUID;
  int myMajorVersion = 8;
  int myMinorVersion = 1;
  bool myIsFileLE = true;
};

#endif
