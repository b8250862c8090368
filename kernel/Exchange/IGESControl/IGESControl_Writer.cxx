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

TCollection_AsciiString IGESControl_Writer::FnesMessage()
{
  return "IGES export: the FNES variant is not supported, the file is not written";
}

Standard_Boolean IGESControl_Writer::AddShape(const TopoDS_Shape& theShape)
{
  const Standard_Integer aSkippedBefore = myTranslator->NbSkippedTriangulations();
  const Standard_Integer aDir = myTranslator->TransferShape(theShape);
  const Standard_Integer aSkipped = myTranslator->NbSkippedTriangulations() - aSkippedBefore;
  if (aSkipped > 0)
    Message::DefaultMessenger()->Send(BRepToIGES_Translator::SkippedMessage(aSkipped), Message_Warning);
  return aDir != 0;
}

Standard_Boolean IGESControl_Writer::Write(const Standard_CString theFile, const Standard_Boolean theFnes)
{
  if (theFnes)
  {
    Message::DefaultMessenger()->Send(FnesMessage(), Message_Fail);
    return Standard_False;
  }
  TCollection_AsciiString anError;
  if (IGESData_IGESWriter::WriteFile(myModel, theFile != nullptr ? theFile : "", anError))
    return Standard_True;
  Message::DefaultMessenger()->Send(anError, Message_Fail);
  return Standard_False;
}

Standard_Boolean IGESControl_Writer::Write(std::ostream& theStream, const Standard_Boolean theFnes)
{
  if (theFnes)
  {
    Message::DefaultMessenger()->Send(FnesMessage(), Message_Fail);
    return Standard_False;
  }
  return IGESData_IGESWriter::Print(myModel, theStream);
}
