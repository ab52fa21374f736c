#include "core/batch/PageFields.h"

template <typename Rec> static PageFieldTexts textsOf(const Rec& rec) {
    PageFieldTexts t;
    t[PageField::Title] = rec.strTitle;
    t[PageField::Artist] = rec.strArtist;
    t[PageField::Album] = rec.strAlbum;
    t[PageField::Year] = rec.strYear;
    t[PageField::Comment] = rec.strComment;
    t[PageField::Genre] = rec.strGenre;
    t[PageField::Track] = rec.strTrack;
    return t;
}

PageFieldTexts PageFieldTexts::of(const structID3v11& rec) {
    return textsOf(rec);
}
PageFieldTexts PageFieldTexts::of(const structID3v2x& rec) {
    return textsOf(rec);
}
