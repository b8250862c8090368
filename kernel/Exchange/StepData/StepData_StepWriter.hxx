#ifndef StepData_StepWriter_HeaderFile
#define StepData_StepWriter_HeaderFile

#include <StepData_StepModel.hxx>

#include <ostream>

//! Writes a model as a STEP exchange file: the header from the model's
//! header and schema, one line per entity numbered #1 up in model order.
//! Reals are written in their shortest exact form (std::to_chars), so a
//! file read back gives the same doubles; texts are escaped ('' and \\;
//! Latin-1 characters and bytes that are no UTF-8 as \X\hh; the others in
//! \X2\ or \X4\ groups), so the file is plain ASCII.
class StepData_StepWriter
{
public:
  //! Writes theModel to theStream; false when the stream failed or an
  //! entity refers to one outside the model (nothing else is checked).
  static Standard_Boolean Write(const quorvane::handle<StepData_StepModel>& theModel, std::ostream& theStream);

  //! FILE_NAME of theModel names theTarget, the file about to be written
  //! (its name without the folder), and is stamped with
  //! OSD_Process::FileDate as "YYYY-MM-DDTHH:MM:SS" in UTC.
  static void StampHeader(const quorvane::handle<StepData_StepModel>& theModel, const TCollection_AsciiString& theTarget);

  //! The text of a real as written (shortest exact, with a decimal point).
  static TCollection_AsciiString RealText(const Standard_Real theValue);
  //! theText (UTF-8) as a quoted, escaped STEP string.
  static TCollection_AsciiString StringText(const TCollection_AsciiString& theText);
};

#endif
