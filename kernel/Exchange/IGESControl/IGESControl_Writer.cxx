#include <IGESControl_Writer.hxx>

#include <BRepToIGES_Translator.hxx>
#include <IGESControl_Controller.hxx>
#include <IGESData_IGESWriter.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

IGESControl_Writer::IGESControl_Writer()
: myModel(new IGESData_IGESModel())
{
  IGESControl_Controller::Init();
  myTranslator.reset(new BRepToIGES_Translator(myModel));
}

IGESControl_Writer::~IGESControl_Writer() = default;

namespace
{
  //! False, with a message, when the FNES variant is asked for.
  Standard_Boolean isRefused(const Standard_Boolean theFnes)
  {
    if (theFnes)
      Message::DefaultMessenger()->Send("IGES export: the FNES variant is not supported, the file is not written",
                                        Message_Fail);
    return theFnes;
  }
}

Standard_Boolean IGESControl_Writer::AddShape(const TopoDS_Shape& theShape)
{
  const Standard_Integer aSkippedBefore = myTranslator->NbSkippedTriangulations();
  const Standard_Integer aNoSeamBefore = myTranslator->NbFacesWithoutSeam();
  const Standard_Integer anUnwrittenBefore = myTranslator->NbUnwrittenFaces();
  const Standard_Integer aDir = myTranslator->TransferShape(theShape);
  const Standard_Integer aSkipped = myTranslator->NbSkippedTriangulations() - aSkippedBefore;
  if (aSkipped > 0)
    Message::DefaultMessenger()->Send(BRepToIGES_Translator::SkippedMessage(aSkipped), Message_Warning);
  const Standard_Integer aNoSeam = myTranslator->NbFacesWithoutSeam() - aNoSeamBefore;
  if (aNoSeam > 0)
    Message::DefaultMessenger()->Send(BRepToIGES_Translator::NoSeamMessage(aNoSeam), Message_Warning);
  // A shape written without some of its faces is not written.
  const Standard_Integer anUnwritten = myTranslator->NbUnwrittenFaces() - anUnwrittenBefore;
  if (anUnwritten > 0)
    Message::DefaultMessenger()->Send(BRepToIGES_Translator::UnwrittenMessage(anUnwritten), Message_Fail);
  return aDir != 0 && anUnwritten == 0;
}

Standard_Boolean IGESControl_Writer::Write(const Standard_CString theFile, const Standard_Boolean theFnes)
{
  return WriteModel(myModel, theFile, theFnes);
}

Standard_Boolean IGESControl_Writer::WriteModel(const quorvane::handle<IGESData_IGESModel>& theModel,
                                                const Standard_CString theFile, const Standard_Boolean theFnes)
{
  if (isRefused(theFnes) || theModel.IsNull())
    return Standard_False;
  const TCollection_AsciiString aFile = theFile != nullptr ? theFile : "";
  IGESData_IGESWriter::StampGlobal(theModel, aFile);
  TCollection_AsciiString anError;
  if (IGESData_IGESWriter::WriteFile(theModel, aFile, anError))
    return Standard_True;
  Message::DefaultMessenger()->Send(anError, Message_Fail);
  return Standard_False;
}

Standard_Boolean IGESControl_Writer::Write(std::ostream& theStream, const Standard_Boolean theFnes)
{
  return !isRefused(theFnes) && IGESData_IGESWriter::Print(myModel, theStream);
}
