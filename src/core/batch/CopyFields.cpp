/*
 * Maps each settings flag onto its page field by hand, so a new flag is not copied until it is
 * added here.
 */
#include "core/batch/CopyFields.h"

PageFieldSet fieldSetOf(const TagFieldFlags& flags) {
    PageFieldSet set;
    set.set(PageField::Title, flags.title)
        .set(PageField::Artist, flags.artist)
        .set(PageField::Album, flags.album)
        .set(PageField::Year, flags.year)
        .set(PageField::Comment, flags.comment)
        .set(PageField::Genre, flags.genre)
        .set(PageField::Track, flags.track);
    return set;
}
