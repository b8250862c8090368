#ifndef PCDM_ReaderStatus_HeaderFile
#define PCDM_ReaderStatus_HeaderFile

//! Result of reading a document; callers report the values by number.
enum PCDM_ReaderStatus : int
{
  PCDM_RS_OK                          = 0,
  PCDM_RS_NoDriver                    = 1,  //!< no reader for the file's format
  PCDM_RS_UnknownFileDriver           = 2,
  PCDM_RS_OpenError                   = 3,  //!< the file cannot be opened
  PCDM_RS_NoVersion                   = 4,  //!< unknown version of the format
  PCDM_RS_NoSchema                    = 5,
  PCDM_RS_NoDocument                  = 6,
  PCDM_RS_ExtensionFailure            = 7,
  PCDM_RS_WrongStreamMode             = 8,
  PCDM_RS_FormatFailure               = 9,  //!< the content breaks the format
  PCDM_RS_TypeFailure                 = 10,
  PCDM_RS_TypeNotFoundInSchema        = 11,
  PCDM_RS_UnrecognizedFileFormat      = 12, //!< no defined format recognises the file
  PCDM_RS_MakeFailure                 = 13,
  PCDM_RS_PermissionDenied            = 14,
  PCDM_RS_DriverFailure               = 15,
  PCDM_RS_AlreadyRetrievedAndModified = 16,
  PCDM_RS_AlreadyRetrieved            = 17,
  PCDM_RS_UnknownDocument             = 18,
  PCDM_RS_WrongResource               = 19,
  PCDM_RS_ReaderException             = 20, //!< the reader raised an exception
  PCDM_RS_NoModel                     = 21,
  PCDM_RS_UserBreak                   = 22  //!< reading stopped by the user
};

#endif
