#ifndef OSD_Process_HeaderFile
#define OSD_Process_HeaderFile

#include <OSD_Error.hxx>
#include <OSD_Path.hxx>
#include <Quantity_Date.hxx>

//! Facts about the running process: date, identity, folders.
class OSD_Process
{
public:
  OSD_Process() {}

  //! The current local date and time, to the microsecond.
  Standard_EXPORT Quantity_Date SystemDate();

  //! The date a written file records as its making, in UTC: the seconds of
  //! SOURCE_DATE_EPOCH when it holds a plain count, so that writing the same
  //! content again gives the same bytes; the clock otherwise.
  Standard_EXPORT static Quantity_Date FileDate();
  //! FileDate as text: year, month and day joined by theDateSeparator, then
  //! theMiddle, then hour, minute and second joined by theTimeSeparator
  //! ("-", "T", ":" give "2023-11-14T22:13:20"), every part zero-padded.
  Standard_EXPORT static TCollection_AsciiString FileDateText(const Standard_CString theDateSeparator,
                                                              const Standard_CString theMiddle,
                                                              const Standard_CString theTimeSeparator);

  //! The system's process identifier.
  Standard_EXPORT Standard_Integer ProcessId();

  //! The login name of the user running the process ("" when unknown).
  Standard_EXPORT TCollection_AsciiString UserName();

  //! The current working folder; its system name ends with "/".
  Standard_EXPORT OSD_Path CurrentDirectory();
  //! Changes the current working folder (Failed() when impossible).
  Standard_EXPORT void SetCurrentDirectory(const OSD_Path& theWhere);

  //! The absolute UTF-8 path of the running executable (from /proc/self/exe).
  Standard_EXPORT static const TCollection_AsciiString& ExecutablePath();
  //! The folder of the executable, ending with "/".
  Standard_EXPORT static const TCollection_AsciiString& ExecutableFolder();

  Standard_Boolean Failed() const { return myError.Failed(); }
  void Reset() { myError.Reset(); }
  void Perror() const { myError.Perror(); }
  Standard_Integer Error() const { return myError.Error(); }

private:
  OSD_Error myError;
};

#endif
