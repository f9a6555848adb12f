package jvmtest;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

// Reads the library's store file back, as a host developer would look at it.
public final class StoreFileReader {
    private StoreFileReader() {}

    // The store file in a folder.
    public static Path file(String folder) {
        return Paths.get(folder, "UserDefault.txt");
    }

    // The value of a key in the store file of a folder ("float 0.910000026 Scale_Ratio"), or null.
    public static String value(String folder, String key) throws Exception {
        Path file = file(folder);
        if (!Files.exists(file))
            return null;
        for (String line : Files.readAllLines(file, StandardCharsets.UTF_8)) {
            String[] parts = line.split(" ", 3);
            if (parts.length == 3 && parts[2].equals(key))
                return parts[1];
        }
        return null;
    }
}
