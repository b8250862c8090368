#ifndef OSD_Error_HeaderFile
#define OSD_Error_HeaderFile

#include <TCollection_AsciiString.hxx>

//! The last failure of a system object (file, folder, environment variable):
//! the system error code and where it happened.
class OSD_Error
{
public:
  OSD_Error() : myErrno(0) {}

  //! Records a failure: theErrno is the system code (errno), theWhere the
  //! operation ("OSD_File::Open"), theDetail an optional text (a path).
  Standard_EXPORT void SetValue(const Standard_Integer theErrno, const Standard_CString theWhere,
                                const TCollection_AsciiString& theDetail = TCollection_AsciiString());

  void Reset()
  {
    myErrno = 0;
    myMessage.Clear();
  }

  Standard_Boolean Failed() const { return myErrno != 0; }

  //! The system error code, 0 when no failure.
  Standard_Integer Error() const { return myErrno; }

  //! "<where>: <system text>[ '<detail>']", empty when no failure.
  const TCollection_AsciiString& Message() const { return myMessage; }

  //! Raises OSD_OSDError with Message() when a failure is recorded.
  Standard_EXPORT void Perror() const;

private:
  TCollection_AsciiString myMessage;
  Standard_Integer        myErrno;
};

#endif
