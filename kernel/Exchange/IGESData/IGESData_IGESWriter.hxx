#ifndef IGESData_IGESWriter_HeaderFile
#define IGESData_IGESWriter_HeaderFile

#include <IGESData_IGESModel.hxx>

#include <ostream>

//! Writes a model as an IGES file in the fixed 80-column form: the start
//! section, the global section, two directory lines per entity, the
//! parameters (64 columns and the directory back-pointer), the terminate
//! line. Texts are Hollerith strings counted in bytes; reals are written in
//! their shortest exact form.
class IGESData_IGESWriter
{
public:
  //! Writes theModel to theStream; false when the model has no entities, a
  //! section needs more than 9,999,999 records (nothing is written then) or
  //! the stream failed.
  static Standard_Boolean Print(const quorvane::handle<IGESData_IGESModel>& theModel, std::ostream& theStream);
  //! Global field 4 of theModel names theTarget, the file about to be
  //! written (its name without the folder), field 18 dates it with
  //! OSD_Process::FileDate as "YYYYMMDD.HHNNSS" in UTC.
  static void StampGlobal(const quorvane::handle<IGESData_IGESModel>& theModel, const TCollection_AsciiString& theTarget);
  //! Writes theModel to theFile through a temporary file renamed over it on
  //! success, so that an earlier file survives a failure; theError says why
  //! it failed.
  static Standard_Boolean WriteFile(const quorvane::handle<IGESData_IGESModel>& theModel, const TCollection_AsciiString& theFile,
                                    TCollection_AsciiString& theError);
};

#endif
