#ifndef IGESControl_Writer_HeaderFile
#define IGESControl_Writer_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>
#include <ostream>

class BRepToIGES_Translator;

//! Writes shapes to an IGES file: AddShape for each, then Write. The model
//! is reachable before the transfer so that its global section can be set.
class IGESControl_Writer
{
public:
  //! Unit from "write.iges.unit", B-Rep mode from "write.iges.brep.mode".
  IGESControl_Writer();
  ~IGESControl_Writer();

  //! The model being filled (never null).
  const quorvane::handle<IGESData_IGESModel>& Model() const { return myModel; }

  //! Adds theShape; false when nothing of it could be written. Faces with
  //! only a triangulation are skipped with one warning giving their count.
  Standard_Boolean AddShape(const TopoDS_Shape& theShape);

  //! Writes the model to theFile through a temporary file renamed on
  //! success (an earlier file survives a failure). theFnes asks for the FNES
  //! variant, which this writer refuses with a message.
  Standard_Boolean Write(const Standard_CString theFile, const Standard_Boolean theFnes = Standard_False);
  //! Writes the model to theStream; false on a stream failure or with theFnes.
  Standard_Boolean Write(std::ostream& theStream, const Standard_Boolean theFnes = Standard_False);

  //! Writes theModel to theFile as Write does, the messages sent to the
  //! default messenger.
  static Standard_Boolean WriteModel(const quorvane::handle<IGESData_IGESModel>& theModel,
                                     const Standard_CString theFile, const Standard_Boolean theFnes);

private:
  quorvane::handle<IGESData_IGESModel> myModel;
  std::unique_ptr<BRepToIGES_Translator> myTranslator;
};

#endif
