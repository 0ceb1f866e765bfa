@echo off
echo Útnyilvántartás
