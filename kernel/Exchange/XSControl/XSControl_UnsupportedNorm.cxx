#include <XSControl_UnsupportedNorm.hxx>

#include <IFSelect_ContextWrite.hxx>
#include <Interface_Check.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_Protocol.hxx>
#include <Message.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>

namespace
{
  //! The (always empty) model of a norm without translator: sessions and
  //! writers need one to exist.
  class UnsupportedModel : public Interface_InterfaceModel
  {
  public:
    explicit UnsupportedModel(const TCollection_AsciiString& theWord) : myWord(theWord) {}

    void ClearHeader() override {}
    void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>&) override {}
    quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override { return new UnsupportedModel(myWord); }
    void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const override
    {
      theMessenger->Send(myWord + " model", Message_Info);
    }
    void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                    const quorvane::handle<Message_Messenger>& theMessenger) const override
    {
      theMessenger->Send(StringLabel(theEntity)->String(), Message_Info, Standard_False);
    }
    quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override
    {
      return new TCollection_HAsciiString(TCollection_AsciiString("#") + Number(theEntity));
    }

  private:
    TCollection_AsciiString myWord;
  };

  class UnsupportedProtocol : public Interface_Protocol
  {
  public:
    explicit UnsupportedProtocol(const TCollection_AsciiString& theWord) : myWord(theWord) {}

    Standard_Integer NbResources() const override { return 0; }
    quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
    Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>&) const override { return 0; }
    quorvane::handle<Interface_InterfaceModel> NewModel() const override { return new UnsupportedModel(myWord); }
    // Norms that keep a header give models of their own.
    Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const override
    {
      return !theModel.IsNull();
    }
    quorvane::handle<Standard_Transient> UnknownEntity() const override { return new Standard_Transient(); }
    Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>&) const override { return Standard_False; }

  private:
    TCollection_AsciiString myWord;
  };

  class UnsupportedLibrary : public IFSelect_WorkLibrary
  {
  public:
    explicit UnsupportedLibrary(const TCollection_AsciiString& theWord) : myWord(theWord) {}

    // A positive status is a failure of the file, not of the session.
    Standard_Integer ReadFile(const Standard_CString, quorvane::handle<Interface_InterfaceModel>&,
                              const quorvane::handle<Interface_Protocol>&) const override
    {
      Message::DefaultMessenger()->Send(XSControl_UnsupportedNorm::ImportMessage(myWord), Message_Fail);
      return 1;
    }
    Standard_Integer ReadStream(const Standard_CString theName, std::istream&,
                                quorvane::handle<Interface_InterfaceModel>& theModel,
                                const quorvane::handle<Interface_Protocol>& theProtocol) const override
    {
      return ReadFile(theName, theModel, theProtocol);
    }
    Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override
    {
      const TCollection_AsciiString aText = XSControl_UnsupportedNorm::ExportMessage(myWord);
      theContext.CCheck(0)->AddFail(aText.ToCString());
      Message::DefaultMessenger()->Send(aText, Message_Fail);
      return Standard_False;
    }
    void DumpEntity(const quorvane::handle<Interface_InterfaceModel>&, const quorvane::handle<Interface_Protocol>&,
                    const quorvane::handle<Standard_Transient>&, const quorvane::handle<Message_Messenger>&,
                    const Standard_Integer) const override
    {
    }

  private:
    TCollection_AsciiString myWord;
  };
}

XSControl_UnsupportedNorm::XSControl_UnsupportedNorm(const Standard_CString theLongName,
                                                     const Standard_CString theShortName,
                                                     const Standard_CString theWord)
: XSControl_Controller(theLongName, theShortName),
  myWord(theWord != nullptr ? theWord : "")
{
  myAdaptorProtocol = new UnsupportedProtocol(myWord);
  myAdaptorLibrary = new UnsupportedLibrary(myWord);
}

TCollection_AsciiString XSControl_UnsupportedNorm::ImportMessage(const TCollection_AsciiString& theWord)
{
  return theWord + " import is not supported by this build";
}

TCollection_AsciiString XSControl_UnsupportedNorm::ExportMessage(const TCollection_AsciiString& theWord)
{
  return theWord + " export is not supported by this build";
}

quorvane::handle<Interface_InterfaceModel> XSControl_UnsupportedNorm::NewModel() const
{
  return new UnsupportedModel(myWord);
}

Standard_Boolean XSControl_UnsupportedNorm::RecognizeWriteShape(const TopoDS_Shape&, const Standard_Integer) const
{
  return Standard_False;
}

IFSelect_ReturnStatus XSControl_UnsupportedNorm::TransferWriteShape(const TopoDS_Shape& theShape,
                                                                    const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                                                    const quorvane::handle<Interface_InterfaceModel>&,
                                                                    const Standard_Integer,
                                                                    const quorvane::handle<Message_ProgressIndicator>&) const
{
  if (theShape.IsNull())
    return IFSelect_RetVoid;
  const TCollection_AsciiString aText = ExportMessage(myWord);
  if (!theProcess.IsNull())
    theProcess->AddFail(new TransferBRep_ShapeMapper(theShape), aText.ToCString());
  Message::DefaultMessenger()->Send(aText, Message_Fail);
  return IFSelect_RetFail;
}
