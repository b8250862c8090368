#ifndef StepWrite_TestTools_HeaderFile
#define StepWrite_TestTools_HeaderFile

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <filesystem>
#include <string>
#include <unistd.h>

//! Writing shapes to STEP files and reading them back, for the writer's
//! tests.
namespace StepWrite_TestTools
{
  struct Measures
  {
    int NbFaces = 0;
    double Area = 0.0;
    double Volume = 0.0;
  };

  inline Measures Measure(const TopoDS_Shape& theShape)
  {
    Measures aResult;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      ++aResult.NbFaces;
      TopLoc_Location aLocation;
      const TopoDS_Face& aMeshFace = TopoDS::Face(anExp.Current());
      if (BRep_Tool::Surface(aMeshFace, aLocation).IsNull())
      {
        // A mesh without surface: its triangles' areas and the volumes of
        // the cones they span from the origin.
        const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aMeshFace, aLocation);
        for (int i = 1; aMesh && i <= aMesh->NbTriangles(); ++i)
        {
          int aN[3];
          aMesh->Triangle(i).Get(aN[0], aN[1], aN[2]);
          if (aMeshFace.Orientation() == TopAbs_REVERSED)
            std::swap(aN[1], aN[2]);
          const gp_XYZ aP1 = aMesh->Node(aN[0]).Transformed(aLocation.Transformation()).XYZ();
          const gp_XYZ aP2 = aMesh->Node(aN[1]).Transformed(aLocation.Transformation()).XYZ();
          const gp_XYZ aP3 = aMesh->Node(aN[2]).Transformed(aLocation.Transformation()).XYZ();
          aResult.Area += 0.5 * (aP2 - aP1).Crossed(aP3 - aP1).Modulus();
          aResult.Volume += aP1.Dot(aP2.Crossed(aP3)) / 6.0;
        }
        continue;
      }
      // Area and volume from one walk over the face's points.
      const BRepGProp_Face aFace(aMeshFace);
      BRepGProp_Sinert anArea;
      BRepGProp_Vinert aVolume;
      aVolume.SetLocation(gp_Pnt());
      aVolume.Perform(aFace, anArea);
      aResult.Area += anArea.Mass();
      aResult.Volume += aVolume.Mass();
    }
    return aResult;
  }

  //! A file name of its own for this process and theName.
  inline std::string TempFile(const std::string& theName)
  {
    return (std::filesystem::temp_directory_path() / ("zelvora_stepwrite_" + std::to_string(::getpid()) + "_" + theName)).string();
  }

  //! Sets a parameter for the life of the object, then restores it.
  class ScopedParameter
  {
  public:
    ScopedParameter(const char* theName, const char* theValue) : myName(theName)
    {
      STEPControl_Controller::Init();
      myValue = Interface_Static::CVal(theName);
      Interface_Static::SetCVal(theName, theValue);
    }
    ~ScopedParameter() { Interface_Static::SetCVal(myName.c_str(), myValue.c_str()); }

  private:
    std::string myName;
    std::string myValue;
  };

  //! theShape written to thePath in theMode; true when written.
  inline bool Write(const TopoDS_Shape& theShape, const std::string& thePath,
                    const STEPControl_StepModelType theMode = STEPControl_AsIs)
  {
    STEPControl_Writer aWriter;
    return aWriter.Transfer(theShape, theMode) == IFSelect_RetDone && aWriter.Write(thePath.c_str()) == IFSelect_RetDone;
  }

  //! The shape read back from thePath (null when nothing was).
  inline TopoDS_Shape Read(const std::string& thePath)
  {
    STEPControl_Reader aReader;
    if (aReader.ReadFile(thePath.c_str()) != IFSelect_RetDone)
      return TopoDS_Shape();
    aReader.TransferRoots();
    return aReader.OneShape();
  }
}

#endif
