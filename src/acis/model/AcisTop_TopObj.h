#ifndef AcisTop_TopObj_HeaderFile
#define AcisTop_TopObj_HeaderFile

#include "AcisEnt_Pointer.h"
#include "AcisGeom_GeomObject.h"

class AcisGeom_Curve;
class AcisGeom_Pcurve;
class AcisGeom_APoint;
class AcisGeom_Surface;
class AcisGeom_Transform;
class AcisTop_Body;
class AcisTop_CoEdge;
class AcisTop_Edge;
class AcisTop_Face;
class AcisTop_Loop;
class AcisTop_Lump;
class AcisTop_Shell;
class AcisTop_SubShell;
class AcisTop_Vertex;
class AcisTop_Wire;

//! The base of the topology records, with the navigation that the
//! translations walk the graph by.
class AcisTop_TopObj : public AcisGeom_GeomObject
{
  QRV_DEFINE_RTTI(AcisTop_TopObj, AcisGeom_GeomObject)
public:
  virtual quorvane::handle<AcisTop_TopObj> Parent() const { return nullptr; }
  virtual quorvane::handle<AcisTop_TopObj> Next() const { return nullptr; }
  virtual quorvane::handle<AcisTop_TopObj> Previous() const { return nullptr; }

  //! The number of distinct objects of the chain from theFirst through Next.
  int NbSibling(const quorvane::handle<AcisTop_TopObj>& theFirst) const;
  //! Adds theFirst and the objects after it through Next, each once.
  void FillSubShapes(const quorvane::handle<AcisTop_TopObj>& theFirst, Interface_EntityIterator& theIterator) const;

protected:
  //! Reads a pointer field; on failure adds theMessage and gives false.
  bool readPointer(AcisEnt_Reader& theReader, int& theIndex, const char* theMessage);
  //! Reads a two-word field into 0 or 1 (1 for theTrueWord).
  bool readWord(AcisEnt_Reader& theReader, int& theValue, const char* theTrueWord, const char* theFalseWord,
                const char* theMessage);
  //! The box of versions 1200 to 2900: a flag and, when true, two positions, dropped.
  bool readBox(AcisEnt_Reader& theReader, const char* theFlagMessage, const char* thePointMessage);
  //! Writes the chain's head and the common header of the record.
  void writeHead(AcisEnt_Writer& theWriter, const char* theKeyword) const;
};

#endif
