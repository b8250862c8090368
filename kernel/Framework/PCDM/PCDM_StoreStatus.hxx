#ifndef PCDM_StoreStatus_HeaderFile
#define PCDM_StoreStatus_HeaderFile

//! Result of storing a document.
enum PCDM_StoreStatus : int
{
  PCDM_SS_OK                 = 0,
  PCDM_SS_DriverFailure      = 1, //!< the writer failed
  PCDM_SS_WriteFailure       = 2, //!< the file cannot be written
  PCDM_SS_Failure            = 3, //!< the writer raised an exception, or nothing to store to
  PCDM_SS_Doc_IsNull         = 4,
  PCDM_SS_No_Obj             = 5,
  PCDM_SS_Info_Section_Error = 6,
  PCDM_SS_UserBreak          = 7, //!< storing stopped by the user
  PCDM_SS_UnrecognizedFormat = 8  //!< no writer for the document's format
};

#endif
