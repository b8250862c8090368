#ifndef VelkDynamicsTestShapes_HeaderFile
#define VelkDynamicsTestShapes_HeaderFile

#include <MeshData_Data.h>

#include <Bnd_Box.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

//! Shapes and a message recorder the physics tests share.
namespace VelkDynamicsTestShapes
{
  //! Keeps the texts sent to the default messenger while it lives.
  class Recorder : public Message_Printer
  {
  public:
    Recorder() { SetTraceLevel(Message_Trace); }
    std::vector<std::string> Texts;

    using Message_Printer::Send;
    void Send(const TCollection_ExtendedString& theText, const Message_Gravity, const Standard_Boolean) const override
    {
      const_cast<Recorder*>(this)->Texts.push_back(TCollection_AsciiString(theText).ToCString());
    }
  };

  //! Records the messages of one scope.
  struct RecordingScope
  {
    quorvane::handle<Recorder> Printer = new Recorder();
    RecordingScope() { Message::DefaultMessenger()->AddPrinter(Printer); }
    ~RecordingScope() { Message::DefaultMessenger()->RemovePrinter(Printer); }
  };

  inline Bnd_Box makeBox(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    Bnd_Box aBox;
    aBox.Add(theMin);
    aBox.Add(theMax);
    return aBox;
  }

  //! A closed tetrahedron mesh on one face.
  inline TopoDS_Shape makeTetra(const gp_XYZ& theShift = gp_XYZ())
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    const float aShift[3] = {float(theShift.X()), float(theShift.Y()), float(theShift.Z())};
    for (const NCollection_Vec3<float>& aNode : {NCollection_Vec3<float>(0, 0, 0), NCollection_Vec3<float>(1, 0, 0),
                                                  NCollection_Vec3<float>(0, 1, 0), NCollection_Vec3<float>(0, 0, 1)})
      aMesh->myPositions.Append(aNode + NCollection_Vec3<float>(aShift[0], aShift[1], aShift[2]));
    for (const NCollection_Vec4<int>& anElem : {NCollection_Vec4<int>(0, 2, 1, -1), NCollection_Vec4<int>(0, 1, 3, -1),
                                                 NCollection_Vec4<int>(1, 2, 3, -1), NCollection_Vec4<int>(0, 3, 2, -1)})
      aMesh->myElements.Append(anElem);
    aMesh->UpdateBoundingBoxProxy();
    return MeshData_Data::MakeFace(aMesh);
  }
} // namespace VelkDynamicsTestShapes

#endif
