// Pictures of the PMI drawing tests: the large view and the copies kept
// for a person to look at.
#ifndef Tavrix_TestPictures_HeaderFile
#define Tavrix_TestPictures_HeaderFile

#include "OpenGl_TestViewer.hxx"

#include <Image_AlienPixMap.hxx>
#include <Tavrix_Label.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Tavrix_TestPictures
{
  //! The large view: 640 x 480, one unit a pixel, the origin at its centre.
  const int THE_WIDTH = 640, THE_HEIGHT = 480;
  inline int Column(double theX) { return int(std::floor(theX + THE_WIDTH / 2.0)); }
  inline int Row(double theY) { return int(std::floor(THE_HEIGHT / 2.0 - theY)); }

  inline void LookDownZLarge(OpenGl_TestViewer::Viewer& theViewer)
  {
    OpenGl_TestViewer::LookDownZ(theViewer);
    theViewer.View->Camera()->SetScale(double(THE_HEIGHT));
  }

  //! Computes theLabel into a new structure of theViewer and shows it.
  inline void ShowLabel(OpenGl_TestViewer::Viewer& theViewer, const quorvane::handle<Tavrix_Label>& theLabel)
  {
    quorvane::handle<Graphic3d_Structure> aPrs = new Graphic3d_Structure(theViewer.V3dViewer->StructureManager());
    aPrs->NewGroup();
    theLabel->Compute(aPrs, 0);
    aPrs->Display();
    theViewer.Structures.push_back(aPrs);
  }

  //! Writes the picture into the folder named by ZELVORA_PMI_PICTURES, when set.
  inline void KeepPicture(const Image_PixMap& theImage, const char* theName)
  {
    const char* aFolder = std::getenv("ZELVORA_PMI_PICTURES");
    if (aFolder == nullptr || *aFolder == '\0')
      return;
    Image_AlienPixMap aCopy;
    ASSERT_TRUE(aCopy.InitCopy(theImage));
    EXPECT_TRUE(aCopy.Save(TCollection_AsciiString(aFolder) + "/" + theName));
  }

  //! A pixel of the light PMI drawn on black.
  inline bool IsLit(const OpenGl_TestViewer::Rgba& thePixel)
  {
    return thePixel.R > 100 && thePixel.G > 100 && thePixel.B > 100;
  }

  //! Shows theStructure in theViewer and dumps the view into theImage, kept as theName.
  inline bool ShowAndDump(OpenGl_TestViewer::Viewer& theViewer, const quorvane::handle<Graphic3d_Structure>& theStructure,
                          Image_PixMap& theImage, const char* theName)
  {
    theStructure->Display();
    theViewer.Structures.push_back(theStructure);
    if (!theViewer.Dump(theImage))
      return false;
    KeepPicture(theImage, theName);
    return true;
  }

  //! Whether a pixel within theRadius of (theColumn, theRow) satisfies thePredicate.
  template <typename Predicate>
  bool Near(const Image_PixMap& theImage, int theColumn, int theRow, int theRadius, Predicate thePredicate)
  {
    for (int aDx = -theRadius; aDx <= theRadius; ++aDx)
      for (int aDy = -theRadius; aDy <= theRadius; ++aDy)
      {
        const int aCol = theColumn + aDx, aRow = theRow + aDy;
        if (aCol >= 0 && aRow >= 0 && aCol < int(theImage.SizeX()) && aRow < int(theImage.SizeY())
            && thePredicate(OpenGl_TestViewer::PixelAt(theImage, aCol, aRow)))
          return true;
      }
    return false;
  }
}

#endif
