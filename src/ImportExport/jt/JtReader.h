#ifndef JtReader_HeaderFile
#define JtReader_HeaderFile

#include <ZelImport.h>

//! Reader of JT files (8, 9 and 10): assemblies, names, colours, named
//! properties and the chosen level of detail, meshes loaded in parallel.
class JtReader : public ZelImport
{
  QRV_DEFINE_RTTI(JtReader, ZelImport)
public:
  //! Declares the "read.jt.*" options.
  static void StaticInit();

  //! Takes the options as they are now.
  JtReader();

  //! The import's meshing: chordal deviation and angle.
  void SetDeflections(double theLinear, double theAngular)
  {
    myLinDeflection = theLinear;
    myAngDeflection = theAngular;
  }

  bool perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
               const Standard_Boolean theOnlyHeader) override;

private:
  double myLinDeflection = 0.0;
  double myPrimLinDeflection = 0.0;
  double myAngDeflection = M_PI / 4.0;
  double myWorkingUnit = 1.0;
  int myLodIndex = 0;
  int mySmoothMode = 0;
  bool myToPrim2BRep = false;
  bool myToDeduplicatePrims = true;
};

#endif
