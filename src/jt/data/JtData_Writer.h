#ifndef JtData_Writer_HeaderFile
#define JtData_Writer_HeaderFile

#include "JtData_Reader.h"

//! Abstract byte sink bound to one JT model, the counterpart of
//! JtData_Reader. Carries the quantization bit counts of written vertex
//! coordinates (16) and normals (3).
class JtData_Writer
{
public:
  explicit JtData_Writer(const quorvane::handle<JtData_Model>& theModel);
  virtual ~JtData_Writer() {}

  virtual bool WriteBytes(const void* theBuffer, size_t theCount) = 0;
  virtual uint64_t GetPosition() const = 0;
  virtual bool SetPosition(uint64_t thePosition) = 0;

  const quorvane::handle<JtData_Model>& Model() const { return myModel; }
  bool NeedsSwap() const { return myNeedsSwap; }
  int MajorVersion() const { return myModel.IsNull() ? 0 : myModel->MajorVersion(); }
  unsigned char CoordBits() const { return myCoordBits; }
  unsigned char NormalBits() const { return myNormalBits; }

  //! One value of T in the file's byte order.
  template <class T>
  bool WriteValue(const T& theValue)
  {
    const T aValue = myNeedsSwap ? JtData_Swapped(theValue) : theValue;
    return WriteBytes(&aValue, sizeof(T));
  }

  bool WriteFvdVersion(const short& theVersion);
  //! A file offset: 8 bytes from JT 10 on; 4 bytes before, failing without
  //! writing for an offset that does not fit.
  bool WriteFvdOffset(const unsigned long long& theOffset);
  bool WriteGUID(const Jt_GUID& theGuid);
  //! UTF-8 text as a signed 32-bit count and UTF-16 code units.
  bool WriteUtf8String(const TCollection_AsciiString& theText);

protected:
  quorvane::handle<JtData_Model> myModel;
  bool myNeedsSwap;
  unsigned char myCoordBits = 16;
  unsigned char myNormalBits = 3;
};

#endif
