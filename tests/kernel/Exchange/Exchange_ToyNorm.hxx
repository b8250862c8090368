#ifndef Exchange_ToyNorm_HeaderFile
#define Exchange_ToyNorm_HeaderFile

// A small norm written the way a format component plugs into the exchange
// framework: entities, protocol, general module, model, work library, read
// and write actors, controller. Its files are text:
//   TOY 1
//   P <name> <x> <y> <z>      a point
//   G <name> <member> ...     a group of points and groups (by name)
// Points named fail* are refused by the read actor, warn* get a warning,
// boom* make it raise.

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <IFSelect_WorkLibrary.hxx>
#include <Interface_Category.hxx>
#include <Interface_Check.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_GeneralModule.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Interface_ReportEntity.hxx>
#include <Interface_ShareTool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_ActorOfFinderProcess.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSControl_Controller.hxx>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

class ToyEntity : public Standard_Transient
{
  QRV_DEFINE_RTTI(ToyEntity, Standard_Transient)
public:
  std::string Name;
};

class ToyPoint : public ToyEntity
{
  QRV_DEFINE_RTTI(ToyPoint, ToyEntity)
public:
  double X = 0.0, Y = 0.0, Z = 0.0;
};

class ToyGroup : public ToyEntity
{
  QRV_DEFINE_RTTI(ToyGroup, ToyEntity)
public:
  std::vector<quorvane::handle<ToyEntity>> Members;
};

//! Stands for a record the reader did not understand.
class ToyUnknown : public ToyEntity
{
  QRV_DEFINE_RTTI(ToyUnknown, ToyEntity)
public:
  std::string Text;
};

class ToyModel : public Interface_InterfaceModel
{
  QRV_DEFINE_RTTI(ToyModel, Interface_InterfaceModel)
public:
  ToyModel() {}
  std::string Header = "TOY 1";

  void ClearHeader() override { Header = "TOY 1"; }
  void GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther) override
  {
    if (const ToyModel* anOther = dynamic_cast<const ToyModel*>(theOther.get()))
      Header = anOther->Header;
  }
  quorvane::handle<Interface_InterfaceModel> NewEmptyModel() const override { return new ToyModel(); }
  void DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const override
  {
    theMessenger->Send(Header.c_str(), Message_Info);
  }
  void PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger) const override
  {
    theMessenger->Send(StringLabel(theEntity)->String(), Message_Info, Standard_False);
  }
  quorvane::handle<TCollection_HAsciiString> StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const override
  {
    const ToyEntity* anEntity = dynamic_cast<const ToyEntity*>(theEntity.get());
    if (anEntity != nullptr && !anEntity->Name.empty())
      return new TCollection_HAsciiString(anEntity->Name.c_str());
    return new TCollection_HAsciiString((TCollection_AsciiString("#") + Number(theEntity)).ToCString());
  }
};

class ToyProtocol : public Interface_Protocol
{
  QRV_DEFINE_RTTI(ToyProtocol, Interface_Protocol)
public:
  Standard_Integer NbResources() const override { return 0; }
  quorvane::handle<Interface_Protocol> Resource(const Standard_Integer) const override { return nullptr; }
  Standard_Integer TypeNumber(const quorvane::handle<Standard_Type>& theType) const override
  {
    if (theType == QRV_TYPE(ToyPoint))
      return 1;
    if (theType == QRV_TYPE(ToyGroup))
      return 2;
    if (theType == QRV_TYPE(ToyUnknown))
      return 3;
    return 0;
  }
  quorvane::handle<Interface_InterfaceModel> NewModel() const override { return new ToyModel(); }
  Standard_Boolean IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const override
  {
    return !theModel.IsNull() && theModel->IsKind(QRV_TYPE(ToyModel));
  }
  quorvane::handle<Standard_Transient> UnknownEntity() const override { return new ToyUnknown(); }
  Standard_Boolean IsUnknownEntity(const quorvane::handle<Standard_Transient>& theEntity) const override
  {
    return !theEntity.IsNull() && theEntity->IsKind(QRV_TYPE(ToyUnknown));
  }
};

class ToyGeneralModule : public Interface_GeneralModule
{
  QRV_DEFINE_RTTI(ToyGeneralModule, Interface_GeneralModule)
public:
  void FillSharedCase(const Standard_Integer theCase, const quorvane::handle<Standard_Transient>& theEntity,
                      Interface_EntityIterator& theIterator) const override
  {
    if (theCase != 2)
      return;
    const ToyGroup* aGroup = dynamic_cast<const ToyGroup*>(theEntity.get());
    for (const auto& aMember : aGroup->Members)
      theIterator.AddItem(aMember);
  }
  void CheckCase(const Standard_Integer theCase, const quorvane::handle<Standard_Transient>& theEntity,
                 const Interface_ShareTool&, quorvane::handle<Interface_Check>& theCheck) const override
  {
    if (theCase == 1 && dynamic_cast<const ToyPoint*>(theEntity.get())->Z < 0.0)
      theCheck->AddWarning("Point below the ground");
    if (theCase == 2 && dynamic_cast<const ToyGroup*>(theEntity.get())->Members.empty())
      theCheck->AddFail("Empty group");
  }
  Standard_Boolean NewVoid(const Standard_Integer theCase, quorvane::handle<Standard_Transient>& theEntity) const override
  {
    if (theCase == 1)
      theEntity = new ToyPoint();
    else if (theCase == 2)
      theEntity = new ToyGroup();
    else
      return Standard_False;
    return Standard_True;
  }
  void CopyCase(const Standard_Integer theCase, const quorvane::handle<Standard_Transient>& theFrom,
                const quorvane::handle<Standard_Transient>& theTo, Interface_CopyTool& theTool) const override;
  Standard_Integer CategoryNumber(const Standard_Integer theCase, const quorvane::handle<Standard_Transient>&,
                                  const Interface_ShareTool&) const override
  {
    return theCase == 2 ? Interface_Category::Number("Structure") : Interface_Category::Number("Shape");
  }
};

inline void ToyGeneralModule::CopyCase(const Standard_Integer theCase, const quorvane::handle<Standard_Transient>& theFrom,
                                       const quorvane::handle<Standard_Transient>& theTo, Interface_CopyTool& theTool) const
{
  dynamic_cast<ToyEntity*>(theTo.get())->Name = dynamic_cast<const ToyEntity*>(theFrom.get())->Name;
  if (theCase == 1)
  {
    const ToyPoint* aFrom = dynamic_cast<const ToyPoint*>(theFrom.get());
    ToyPoint* aTo = dynamic_cast<ToyPoint*>(theTo.get());
    aTo->X = aFrom->X;
    aTo->Y = aFrom->Y;
    aTo->Z = aFrom->Z;
    return;
  }
  const ToyGroup* aFrom = dynamic_cast<const ToyGroup*>(theFrom.get());
  ToyGroup* aTo = dynamic_cast<ToyGroup*>(theTo.get());
  for (const auto& aMember : aFrom->Members)
    aTo->Members.push_back(quorvane::handle<ToyEntity>::DownCast(theTool.Transferred(aMember)));
}

//! The norm's one protocol, with its module registered once.
inline quorvane::handle<ToyProtocol> ToyNormProtocol()
{
  static std::once_flag THE_ONCE;
  static quorvane::handle<ToyProtocol> THE_PROTOCOL;
  std::call_once(THE_ONCE, []() {
    THE_PROTOCOL = new ToyProtocol();
    Interface_GeneralLib::SetGlobal(new ToyGeneralModule(), THE_PROTOCOL);
  });
  return THE_PROTOCOL;
}

class ToyWorkLibrary : public IFSelect_WorkLibrary
{
  QRV_DEFINE_RTTI(ToyWorkLibrary, IFSelect_WorkLibrary)
public:
  Standard_Integer ReadFile(const Standard_CString theName, quorvane::handle<Interface_InterfaceModel>& theModel,
                            const quorvane::handle<Interface_Protocol>& theProtocol) const override
  {
    std::ifstream aStream(theName);
    if (!aStream.good())
      return -1;
    return ReadStream(theName, aStream, theModel, theProtocol);
  }

  Standard_Integer ReadStream(const Standard_CString, std::istream& theStream,
                              quorvane::handle<Interface_InterfaceModel>& theModel,
                              const quorvane::handle<Interface_Protocol>&) const override
  {
    std::string aLine;
    if (!std::getline(theStream, aLine) || aLine.rfind("TOY", 0) != 0)
      return -1;
    quorvane::handle<ToyModel> aModel = new ToyModel();
    aModel->SetProtocol(ToyNormProtocol());
    aModel->Header = aLine;
    std::map<std::string, quorvane::handle<ToyEntity>> aByName;
    std::vector<std::pair<quorvane::handle<ToyGroup>, std::vector<std::string>>> aGroups;
    int aLineNb = 1;
    while (std::getline(theStream, aLine))
    {
      ++aLineNb;
      std::istringstream aFields(aLine);
      std::string aTag, aName;
      aFields >> aTag >> aName;
      if (aTag.empty())
        continue;
      if (aTag == "P")
      {
        quorvane::handle<ToyPoint> aPoint = new ToyPoint();
        aPoint->Name = aName;
        if (!(aFields >> aPoint->X >> aPoint->Y >> aPoint->Z))
        {
          quorvane::handle<Interface_Check> aCheck = new Interface_Check(aPoint);
          aCheck->AddFail("Bad coordinates", "Bad coordinates of a point");
          aModel->AddEntity(new Interface_ReportEntity(aCheck, aPoint));
        }
        else
          aModel->AddEntity(aPoint);
        aByName[aName] = aPoint;
      }
      else if (aTag == "G")
      {
        quorvane::handle<ToyGroup> aGroup = new ToyGroup();
        aGroup->Name = aName;
        std::vector<std::string> aMembers;
        for (std::string aMember; aFields >> aMember;)
          aMembers.push_back(aMember);
        aGroups.emplace_back(aGroup, aMembers);
        aModel->AddEntity(aGroup);
        aByName[aName] = aGroup;
      }
      else
      {
        quorvane::handle<ToyUnknown> anUnknown = new ToyUnknown();
        anUnknown->Text = aLine;
        aModel->AddEntity(new Interface_ReportEntity(anUnknown));
      }
    }
    for (auto& aGroup : aGroups)
    {
      for (const std::string& aMember : aGroup.second)
      {
        const auto anIter = aByName.find(aMember);
        if (anIter != aByName.end())
          aGroup.first->Members.push_back(anIter->second);
        else
          aModel->GlobalCheck()->AddWarning(("Unknown member " + aMember).c_str());
      }
    }
    theModel = aModel;
    return 0;
  }

  Standard_Boolean WriteFile(IFSelect_ContextWrite& theContext) const override
  {
    std::ofstream aStream(theContext.FileName());
    if (!aStream.good())
    {
      theContext.CCheck(0)->AddFail("File cannot be opened");
      return Standard_False;
    }
    aStream << "TOY 1\n";
    for (theContext.Start(); theContext.More(); theContext.Next())
    {
      if (const ToyPoint* aPoint = dynamic_cast<const ToyPoint*>(theContext.Value().get()))
        aStream << "P " << aPoint->Name << " " << aPoint->X << " " << aPoint->Y << " " << aPoint->Z << "\n";
      else if (const ToyGroup* aGroup = dynamic_cast<const ToyGroup*>(theContext.Value().get()))
      {
        aStream << "G " << aGroup->Name;
        for (const auto& aMember : aGroup->Members)
          aStream << " " << aMember->Name;
        aStream << "\n";
      }
    }
    return aStream.good();
  }

  void DumpEntity(const quorvane::handle<Interface_InterfaceModel>& theModel, const quorvane::handle<Interface_Protocol>&,
                  const quorvane::handle<Standard_Transient>& theEntity,
                  const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const override
  {
    theModel->PrintLabel(theEntity, theMessenger);
  }
};

class ToyActorRead : public Transfer_ActorOfTransientProcess
{
  QRV_DEFINE_RTTI(ToyActorRead, Transfer_ActorOfTransientProcess)
public:
  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theStart) override
  {
    return !theStart.IsNull() && (theStart->IsKind(QRV_TYPE(ToyPoint)) || theStart->IsKind(QRV_TYPE(ToyGroup)));
  }

  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess) override
  {
    ++NbCalls;
    if (const ToyPoint* aPoint = dynamic_cast<const ToyPoint*>(theStart.get()))
    {
      if (aPoint->Name.rfind("boom", 0) == 0)
        throw Standard_Failure("toy actor raised");
      if (aPoint->Name.rfind("fail", 0) == 0)
      {
        theProcess->AddFail(theStart, "Point refused");
        return NullResult();
      }
      if (aPoint->Name.rfind("warn", 0) == 0)
        theProcess->AddWarning(theStart, "Point accepted with reservations");
      TopoDS_Vertex aVertex;
      BRep_Builder().MakeVertex(aVertex, gp_Pnt(aPoint->X, aPoint->Y, aPoint->Z), 1.0e-7);
      return new TransferBRep_ShapeBinder(aVertex);
    }
    const ToyGroup* aGroup = dynamic_cast<const ToyGroup*>(theStart.get());
    TopoDS_Compound aCompound;
    bool hasMember = false;
    for (const auto& aMember : aGroup->Members)
    {
      const TopoDS_Shape aShape = TransferBRep::ShapeResult(theProcess->Transferring(aMember));
      if (aShape.IsNull())
        continue;
      if (!hasMember)
        BRep_Builder().MakeCompound(aCompound);
      BRep_Builder().Add(aCompound, aShape);
      hasMember = true;
    }
    if (!hasMember)
      return NullResult();
    return new TransferBRep_ShapeBinder(aCompound);
  }

  int NbCalls = 0;
};

class ToyActorWrite : public Transfer_ActorOfFinderProcess
{
  QRV_DEFINE_RTTI(ToyActorWrite, Transfer_ActorOfFinderProcess)
public:
  Standard_Boolean Recognize(const quorvane::handle<Transfer_Finder>& theStart) override
  {
    return !quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart).IsNull();
  }

  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                             const quorvane::handle<Transfer_FinderProcess>& theProcess) override
  {
    const TopoDS_Shape& aShape = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart)->Value();
    if (aShape.ShapeType() == TopAbs_VERTEX)
    {
      quorvane::handle<ToyPoint> aPoint = new ToyPoint();
      aPoint->Name = "p" + std::to_string(++myCounter);
      const gp_Pnt aPnt = BRep_Tool::Pnt(TopoDS::Vertex(aShape));
      aPoint->X = aPnt.X();
      aPoint->Y = aPnt.Y();
      aPoint->Z = aPnt.Z();
      return TransientResult(aPoint);
    }
    if (aShape.ShapeType() != TopAbs_COMPOUND)
    {
      theProcess->AddFail(theStart, "Shape kind not written");
      return NullResult();
    }
    quorvane::handle<ToyGroup> aGroup = new ToyGroup();
    aGroup->Name = "g" + std::to_string(++myCounter);
    for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    {
      const quorvane::handle<Transfer_Binder> aBinder =
        theProcess->Transferring(TransferBRep::ShapeMapper(theProcess, anIter.Value()));
      quorvane::handle<Standard_Transient> aMember;
      if (theProcess->GetTypedTransient(aBinder, QRV_TYPE(ToyEntity), aMember))
        aGroup->Members.push_back(quorvane::handle<ToyEntity>::DownCast(aMember));
    }
    return TransientResult(aGroup);
  }

private:
  int myCounter = 0;
};

class ToyController : public XSControl_Controller
{
  QRV_DEFINE_RTTI(ToyController, XSControl_Controller)
public:
  ToyController() : XSControl_Controller("Toy norm", "TOY")
  {
    myAdaptorProtocol = ToyNormProtocol();
    myAdaptorLibrary = new ToyWorkLibrary();
    myAdaptorRead = new ToyActorRead();
    myAdaptorWrite = new ToyActorWrite();
  }
  quorvane::handle<Interface_InterfaceModel> NewModel() const override
  {
    quorvane::handle<Interface_InterfaceModel> aModel = new ToyModel();
    aModel->SetProtocol(myAdaptorProtocol);
    return aModel;
  }

  //! Records the norm once per process.
  static void Init()
  {
    static std::once_flag THE_ONCE;
    std::call_once(THE_ONCE, []() {
      quorvane::handle<ToyController> aController = new ToyController();
      aController->AutoRecord();
    });
  }
};

#endif
