// The class's archive: what is written is read back, and broken or foreign bytes are
// refused whole.
#include "archive_tar.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ArchiveTar, AllerRetour) {
    const std::vector<MembreArchive> membres{
        {"lea.txt", "ABCDEF\r\n", 1781000000},
        {"lea.txt.journal", std::string(1500, 'x'), 1781000100},
        {"vide.txt", "", 0},
        {"l\xC3\xA9o.txt", std::string(512, 'y'), 1},
    };
    const std::string tar = Fn_Tar(membres);
    // Every tar is made of whole 512-byte blocks: the 1500-byte member's data fills three blocks
    // (1536 bytes) behind its header, and the 512-byte one exactly one.
    EXPECT_EQ(tar.size() % 512, 0U);
    // Offset 257 of the first header holds the POSIX ustar magic, five letters and a NUL.
    EXPECT_EQ(tar.substr(257, 6), std::string("ustar\0", 6));
    const ArchiveLue lue = Fn_LitTar(tar);
    EXPECT_EQ(lue.erreur, "");
    EXPECT_EQ(lue.membres, membres);
    EXPECT_TRUE(Fn_LitTar(Fn_Tar({})).membres.empty());
}

TEST(ArchiveTar, OctetsQuiNeSontPasUneArchive) {
    const std::string tar = Fn_Tar({{"lea.txt", "ABC", 0}, {"tom.txt", "DEF", 0}});
    std::string somme = tar;
    somme[0] = 'm';
    std::string taille = tar;
    // Offset 124 holds the first member's size in 11 octal digits; all sevens claims 8589934591
    // bytes, far past the 3 that follow.
    taille.replace(124, 11, "77777777777");
    for (const std::string& octets :
         {std::string(), std::string("PK\x03\x04"), tar.substr(0, 700), somme, taille}) {
        const ArchiveLue lue = Fn_LitTar(octets);
        EXPECT_FALSE(lue.erreur.empty());
        EXPECT_TRUE(lue.membres.empty());
    }
    // A folder or a link in the archive is no member of ours.
    std::string lien = tar;
    // Type '2' makes the first member a symbolic link. The checksum is then redone by the tar
    // rule: the sum of the 512 header bytes, with the 8-byte field at 148 read as spaces, written
    // as six octal digits and a NUL. The header stays sound, and only that member is dropped.
    lien[156] = '2';
    lien.replace(148, 8, std::string(8, ' '));
    unsigned somme2 = 0;
    for (std::size_t i = 0; i < 512; ++i) {
        somme2 += static_cast<unsigned char>(lien[i]);
    }
    char texte[8];
    std::snprintf(texte, sizeof texte, "%06o", somme2);
    lien.replace(148, 7, std::string(texte, 7));
    const ArchiveLue lue = Fn_LitTar(lien);
    EXPECT_EQ(lue.erreur, "");
    ASSERT_EQ(lue.membres.size(), 1U);
    EXPECT_EQ(lue.membres[0].nom, "tom.txt");
}

} // namespace
